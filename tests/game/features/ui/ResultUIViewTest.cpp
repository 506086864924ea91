/*
 * Checks the victory and defeat screens: they start hidden, format the trophy change, and on
 * Continue hide themselves and call back once. Creation from an unsuitable template is covered as
 * well. Both screens share one counter, so its steps to 1 and 2 show that each press is reported
 * once.
 */
#include <gtest/gtest.h>

#include "ScreensWorld.h"
#include "game/features/ui/DefeatUIView.h"
#include "game/features/ui/VictoryUIView.h"

namespace zor::ui {
namespace {

using testing::ScreensWorld;

TEST(ResultUIViewTest, ShowTheConfiguredTrophiesAndTheButtonLeadsBack) {
  ScreensWorld world;
  int backToMenu = 0;
  VictoryUIView* victory =
      VictoryUIView::Create(world.ui.scene, world.Template("PFB_VictoryUI"), [&] { ++backToMenu; });
  DefeatUIView* defeat =
      DefeatUIView::Create(world.ui.scene, world.Template("PFB_DefeatUI"), [&] { ++backToMenu; });
  ASSERT_NE(victory, nullptr);
  ASSERT_NE(defeat, nullptr);
  EXPECT_FALSE(ScreensWorld::Active(*victory));
  EXPECT_FALSE(ScreensWorld::Active(*defeat));
  const auto trophies = [&](const ResultUIView& screen) {
    return world.Part<engine::ui::Text>(screen, "Panel/Trophies/Value").String();
  };

  // Victory puts a plus sign before the number. Defeat prints it as given, so -10 keeps its minus
  // and 10 gets no sign.
  victory->Show(25);
  EXPECT_EQ(trophies(*victory), "+25");
  defeat->Show(-10);
  EXPECT_EQ(trophies(*defeat), "-10");
  defeat->Show(10);
  EXPECT_EQ(trophies(*defeat), "10");

  world.Part<engine::ui::Button>(*victory, "Panel/Continue").Press();
  EXPECT_FALSE(ScreensWorld::Active(*victory));
  EXPECT_EQ(backToMenu, 1);
  world.Part<engine::ui::Button>(*defeat, "Panel/Continue").Press();
  EXPECT_FALSE(ScreensWorld::Active(*defeat));
  EXPECT_EQ(backToMenu, 2);
}

TEST(ResultUIViewTest, TemplateWithoutTheViewGivesNoScreen) {
  ScreensWorld world;
  // This template holds the defeat screen, so there is no victory view in it to return.
  EXPECT_EQ(VictoryUIView::Create(world.ui.scene, world.Template("PFB_DefeatUI"), {}), nullptr);
  // An empty template reference must also end in null, which leaves callers one result to check
  // for.
  EXPECT_EQ(DefeatUIView::Create(world.ui.scene, engine::TemplateRef{}, {}), nullptr);
}

}  // namespace
}  // namespace zor::ui
