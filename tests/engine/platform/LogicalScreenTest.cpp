/*
 * Checks how windows of many shapes are mapped to a portrait game screen 1080 units wide. A table
 * of windows pins the logical size, the scale and the offset of the drawn area, and two more tests
 * take single points through the conversions. Window and drawing points count y downwards while
 * game points count it upwards, so the logical height takes part in each flip.
 */
#include <gtest/gtest.h>

#include "engine/platform/LogicalScreen.h"

namespace engine {
namespace {

struct ScreenCase {
  const char* name;
  int windowWidth, windowHeight;
  glm::vec2 size;
  float scale;
  glm::vec2 offset;
};

class LogicalScreenSizeTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(LogicalScreenSizeTest, KeepsAPortraitScreenCentredInAnyWindow) {
  const ScreenCase c = GetParam();
  const LogicalScreen screen(c.windowWidth, c.windowHeight);
  EXPECT_FLOAT_EQ(screen.Size().x, c.size.x);
  EXPECT_FLOAT_EQ(screen.Size().y, c.size.y);
  EXPECT_FLOAT_EQ(screen.Scale(), c.scale);
  EXPECT_EQ(screen.Offset(), c.offset);
  if (c.windowWidth == 0) return;  // nothing is drawn
  // The screen's corners land on the window's centred drawn area, never past the window.
  const glm::vec2 bottomRight = screen.DrawToWindow(screen.Size());
  EXPECT_LE(bottomRight.x, static_cast<float>(c.windowWidth) + 0.5f);
  EXPECT_LE(bottomRight.y, static_cast<float>(c.windowHeight) + 0.5f);
  // The offset is a whole number of pixels but the drawn size need not be. In the 1920 x 1080
  // window (1920 - 607.5) / 2 = 656.25 becomes 656, the right edge lands on 1263.5, and the other
  // bar brings it to 1919.5, half a pixel short.
  EXPECT_NEAR(bottomRight.x + c.offset.x, static_cast<float>(c.windowWidth), 1.0f);
  EXPECT_NEAR(bottomRight.y + c.offset.y, static_cast<float>(c.windowHeight), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LogicalScreenSizeTest,
    testing::Values(ScreenCase{"Default", 540, 960, {1080, 1920}, 0.5f, {0, 0}},
                    ScreenCase{"Full", 1080, 1920, {1080, 1920}, 1.0f, {0, 0}},
                    ScreenCase{"Phone", 1080, 2340, {1080, 2340}, 1.0f, {0, 0}},
                    // wider than portrait: bars at the sides, the height fills the window
                    ScreenCase{"Landscape", 1920, 1080, {1080, 1920}, 1080.0f / 1920, {656, 0}},
                    ScreenCase{"Square", 800, 800, {1080, 1920}, 800.0f / 1920, {175, 0}},
                    ScreenCase{"VeryWide", 3000, 500, {1080, 1920}, 500.0f / 1920, {1359, 0}},
                    // taller than the tallest phone: bars above and below
                    ScreenCase{"VeryTall", 540, 1500, {1080, 2340}, 0.5f, {0, 165}},
                    ScreenCase{"Minimised", 0, 0, {1080, 1920}, 1.0f, {0, 0}}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(LogicalScreenTest, WindowPointsBecomeGamePointsWithYUp) {
  const LogicalScreen screen(540, 960);
  EXPECT_EQ(screen.WindowToGame({0, 0}), glm::vec2(0, 1920));      // top-left
  EXPECT_EQ(screen.WindowToGame({540, 960}), glm::vec2(1080, 0));  // bottom-right
  // At scale 0.5 the point is 135 / 0.5 = 270 across and 720 / 0.5 = 1440 down, which counted from
  // the bottom is 1920 - 1440 = 480.
  EXPECT_EQ(screen.WindowToGame({135, 720}), glm::vec2(270, 480));
  EXPECT_EQ(screen.GameToDraw({270, 480}), glm::vec2(270, 1440));
  EXPECT_EQ(screen.DrawToWindow({270, 1440}), glm::vec2(135, 720));
}

TEST(LogicalScreenTest, PointsInALetterboxedWindowSkipTheBars) {
  const LogicalScreen wide(1920, 1080);  // game area x 656 .. 1263.5
  EXPECT_EQ(wide.WindowToGame({656, 0}), glm::vec2(0, 1920));
  EXPECT_EQ(wide.WindowToGame({656 + 540 * 0.5625f, 540}), glm::vec2(540, 960));
  // Points on a bar are not clamped to the game's edge: (100 - 656) / 0.5625 is about -988.
  EXPECT_LT(wide.WindowToGame({100, 540}).x, 0.0f);  // on the left bar: off the game
  EXPECT_EQ(wide.DrawToWindow({1080, 1920}), glm::vec2(656 + 607.5f, 1080));

  const LogicalScreen tall(540, 1500);  // game area y 165 .. 1335
  // The logical height is 2340 here, so the flip must use that and not 1920.
  EXPECT_EQ(tall.WindowToGame({270, 165}), glm::vec2(540, 2340));
  EXPECT_EQ(tall.WindowToGame({270, 1335}), glm::vec2(540, 0));
}

}  // namespace
}  // namespace engine
