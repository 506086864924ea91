#include "engine/platform/LogicalScreen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ScreenCase {
  int windowWidth, windowHeight;
  glm::vec2 size;
  float scale;
};

class LogicalScreenSizeTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(LogicalScreenSizeTest, WidthIsFixedAndHeightFollowsTheWindow) {
  const ScreenCase c = GetParam();
  const LogicalScreen screen(c.windowWidth, c.windowHeight);
  EXPECT_FLOAT_EQ(screen.Size().x, c.size.x);
  EXPECT_FLOAT_EQ(screen.Size().y, c.size.y);
  EXPECT_FLOAT_EQ(screen.Scale(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Windows, LogicalScreenSizeTest,
                         testing::Values(ScreenCase{540, 960, {1080, 1920}, 0.5f},
                                         ScreenCase{1080, 1920, {1080, 1920}, 1.0f},
                                         ScreenCase{1920, 1080, {1080, 607.5f}, 1920.0f / 1080},
                                         ScreenCase{800, 800, {1080, 1080}, 800.0f / 1080},
                                         ScreenCase{0, 0, {1080, 1920}, 1.0f}));

TEST(LogicalScreenTest, WindowPointsBecomeGamePointsWithYUp) {
  const LogicalScreen screen(540, 960);
  EXPECT_EQ(screen.WindowToGame({0, 0}), glm::vec2(0, 1920));       // top-left
  EXPECT_EQ(screen.WindowToGame({540, 960}), glm::vec2(1080, 0));   // bottom-right
  EXPECT_EQ(screen.WindowToGame({135, 720}), glm::vec2(270, 480));
  EXPECT_EQ(screen.GameToDraw({270, 480}), glm::vec2(270, 1440));
  EXPECT_EQ(screen.DrawToWindow({270, 1440}), glm::vec2(135, 720));
}

}  // namespace
}  // namespace engine
