/*
 * Feeds pointer, key and text events to an Input by hand and checks what the game would read back.
 * Each frame opens with BeginFrame, which ends the last frame's edges, keys and text and takes up
 * pointer events still waiting. Events given after it show in the same frame, unless an earlier
 * edge has to be seen first.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

struct PointerState {
  bool down, held, up;
};

// The trace names the frame, since a failure in here would otherwise point only at these shared
// lines.
void ExpectState(const Input& input, PointerState expected, const char* when) {
  SCOPED_TRACE(when);
  EXPECT_EQ(input.PointerDown(), expected.down);
  EXPECT_EQ(input.PointerHeld(), expected.held);
  EXPECT_EQ(input.PointerUp(), expected.up);
}

TEST(InputTest, PressHoldReleaseGiveOneEdgeEach) {
  Input input;
  input.BeginFrame();
  input.PointerPress({10, 20});
  ExpectState(input, {true, true, false}, "press frame");
  EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 20));

  input.BeginFrame();
  input.PointerMove({30, 40});
  ExpectState(input, {false, true, false}, "held frame");
  EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));

  input.BeginFrame();
  input.PointerRelease({35, 45});
  // Held is already false on the frame that reports up.
  ExpectState(input, {false, false, true}, "release frame");
  EXPECT_EQ(input.PointerPosition(), glm::vec2(35, 45));

  input.BeginFrame();
  ExpectState(input, {false, false, false}, "after release");
}

TEST(InputTest, ClickWithinOneFrameIsSpreadOverTwoFramesInOrder) {
  Input input;
  input.BeginFrame();
  input.PointerPress({1, 1});
  input.PointerMove({2, 2});
  input.PointerRelease({3, 3});
  input.PointerPress({4, 4});  // a double click in the same poll
  ExpectState(input, {true, true, false}, "frame 1: press");
  // The move came before the release and counts at once; the release at (3, 3) and the press after
  // it wait.
  EXPECT_EQ(input.PointerPosition(), glm::vec2(2, 2));

  // No new events from here on: each BeginFrame alone lets the next waiting edge through.
  input.BeginFrame();
  ExpectState(input, {false, false, true}, "frame 2: release");
  EXPECT_EQ(input.PointerPosition(), glm::vec2(3, 3));

  input.BeginFrame();
  ExpectState(input, {true, true, false}, "frame 3: second press");
  EXPECT_EQ(input.PointerPosition(), glm::vec2(4, 4));
}

TEST(InputTest, ReleaseWithoutPressAndSecondPressAreIgnored) {
  Input input;
  input.BeginFrame();
  input.PointerRelease({5, 5});
  ExpectState(input, {false, false, false}, "stray release");

  input.BeginFrame();
  input.PointerPress({1, 1});
  input.BeginFrame();
  input.PointerPress({9, 9});
  ExpectState(input, {false, true, false}, "second press while held");
  // An ignored press leaves the position alone too, so it stays (1, 1).
  EXPECT_EQ(input.PointerPosition(), glm::vec2(1, 1));
}

TEST(InputTest, KeysAndTextLastOneFrame) {
  Input input;
  input.BeginFrame();
  input.KeyPress("BackQuote");
  input.KeyPress("Return");
  input.TextTyped("ab");
  input.TextTyped("c");
  EXPECT_TRUE(input.KeyDown("Return"));
  EXPECT_TRUE(input.KeyDown("BackQuote"));
  EXPECT_FALSE(input.KeyDown("Escape"));
  EXPECT_EQ(input.Text(), "abc");

  input.BeginFrame();
  EXPECT_FALSE(input.KeyDown("Return"));
  EXPECT_TRUE(input.KeysDown().empty());
  EXPECT_EQ(input.Text(), "");
}

}  // namespace
}  // namespace engine
