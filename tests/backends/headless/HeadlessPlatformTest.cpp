/*
 * Checks the platform that runs without a window or player: polling yields no events and goes on
 * until a quit is requested, and a rendered frame is kept for inspection but cannot be saved as a
 * picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/input/Input.h"

namespace backends {
namespace {

TEST(HeadlessPlatformTest, PollsNoPlayerAndEndsWhenTheAppSays) {
  HeadlessPlatform platform({{"gold_chime", 0.4f}});
  EXPECT_EQ(platform.ScreenSize(), glm::vec2(1080, 1920));
  EXPECT_FALSE(platform.PacedByRealTime());
  EXPECT_TRUE(platform.Audio().IsSilent());
  EXPECT_FLOAT_EQ(platform.Audio().ClipLength("gold_chime"), 0.4f);

  engine::Input input;
  // Pressed before the poll, so the poll must end the "down" state yet keep the pointer held.
  input.PointerPress({100, 200});
  EXPECT_TRUE(platform.PollEvents(input));
  EXPECT_FALSE(input.PointerDown()) << "a poll starts a new frame";
  EXPECT_TRUE(input.PointerHeld());
  std::vector<engine::InputEvent> events;
  EXPECT_TRUE(platform.PollEvents(events));
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(platform.TakeFocusLost());

  platform.RequestQuit();
  // After a quit request both overloads must return false.
  EXPECT_FALSE(platform.PollEvents(events));
  EXPECT_FALSE(platform.PollEvents(input));
}

TEST(HeadlessPlatformTest, KeepsTheLastFrameButCannotWritePictures) {
  HeadlessPlatform platform;
  engine::DrawList frame;
  frame.AddRect({0, 0, 10, 10}, engine::kWhite);
  platform.Render(frame);
  EXPECT_EQ(platform.FramesRendered(), 1);
  // One rectangle is drawn as two triangles.
  EXPECT_EQ(platform.LastFrame().TriangleCount(), 2u);
  std::string error;
  EXPECT_FALSE(platform.SaveScreenshot("out.png", error));
  EXPECT_NE(error.find("headless"), std::string::npos) << error;
}

}  // namespace
}  // namespace backends
