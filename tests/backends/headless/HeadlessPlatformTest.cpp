#include "backends/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace backends {
namespace {

TEST(HeadlessPlatformTest, FeedsInputEachFrameAndEndsWhenTheFeederOrTheAppSays) {
  HeadlessPlatform platform({{"gold_chime", 0.4f}});
  EXPECT_EQ(platform.ScreenSize(), glm::vec2(1080, 1920));
  EXPECT_FALSE(platform.PacedByRealTime());
  EXPECT_TRUE(platform.Audio().IsSilent());
  EXPECT_FLOAT_EQ(platform.Audio().ClipLength("gold_chime"), 0.4f);

  int frame = 0;
  platform.SetInputFeeder([&](engine::Input& input) {
    ++frame;
    if (frame == 1) input.PointerPress({100, 200});
    return frame < 3;
  });
  engine::Input input;
  EXPECT_TRUE(platform.PollEvents(input));
  EXPECT_TRUE(input.PointerDown());
  EXPECT_TRUE(platform.PollEvents(input));
  EXPECT_FALSE(input.PointerDown()) << "the frame's edges are cleared before feeding";
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_FALSE(platform.PollEvents(input));

  HeadlessPlatform other;
  other.RequestQuit();
  EXPECT_FALSE(other.PollEvents(input));
}

TEST(HeadlessPlatformTest, KeepsTheLastFrameButCannotWritePictures) {
  HeadlessPlatform platform;
  engine::DrawList frame;
  frame.AddRect({0, 0, 10, 10}, engine::kWhite);
  platform.Render(frame);
  EXPECT_EQ(platform.FramesRendered(), 1);
  EXPECT_EQ(platform.LastFrame().TriangleCount(), 2u);
  std::string error;
  EXPECT_FALSE(platform.SaveScreenshot("out.png", error));
  EXPECT_NE(error.find("headless"), std::string::npos) << error;
}

}  // namespace
}  // namespace backends
