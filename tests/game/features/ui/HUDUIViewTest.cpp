/*
 * Checks the main menu: which panels and tab pictures each tab turns on, when the start and
 * leaderboard callbacks fire, and how balances are shortened. The fixture builds the menu from its
 * authored settings and counts both callbacks. Its leaderboard callback also shows the leaderboard
 * view, so the tab test covers the path from a press, through the callback, to the visible panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/ui/HUDUIViewSettings.h"
#include "game/features/ui/leaderboard/LeaderboardUIView.h"

namespace zor::ui {
namespace {

using testing::ScreensWorld;

class HUDUIViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    menu = HUDUIView::Create(
        world.ui.scene, world.Record<HUDUIViewSettings>("HUDUIViewSettings"), [this] { ++starts; },
        [this] {
          // menu is read when the tab is pressed, by which time Create has returned and the
          // pointer is set.
          ++leaderboards;
          menu->LeaderboardUIView()->Show();
        });
    ASSERT_NE(menu, nullptr);
  }

  engine::ui::Button& Button(const std::string& path) {
    return world.Part<engine::ui::Button>(*menu, path);
  }
  std::string Sprite(const std::string& path) {
    return world.Part<engine::ui::Image>(*menu, path).Sprite();
  }
  // Asks for activity in the hierarchy, so a panel under a hidden parent counts as inactive.
  bool Active(const std::string& path) {
    return menu->GetTransform().Find(path)->GetGameObject().ActiveInHierarchy();
  }

  ScreensWorld world;
  HUDUIView* menu = nullptr;
  int starts = 0;
  int leaderboards = 0;
};

TEST_F(HUDUIViewTest, TabsSwitchPanelsAndPictures) {
  EXPECT_TRUE(ScreensWorld::Active(*menu)) << "the menu is left visible";
  const std::string on = menu->Settings()->BottomButtonSelectedSprite();
  const std::string off = menu->Settings()->BottomButtonUnselectedSprite();
  struct Case {
    const char* tab;
    bool shop, arena, leaderboard;
  };
  // The leaderboard lies over the arena, so its tab expects both to be active. The order reaches
  // it once from the shop and once from the arena, and leaves it once for each, so a panel left
  // open would show up.
  for (const Case c : {Case{"Shop", true, false, false}, Case{"Leaderboard", false, true, true},
                       Case{"Arena", false, true, false}, Case{"Leaderboard", false, true, true},
                       Case{"Shop", true, false, false}}) {
    SCOPED_TRACE(c.tab);
    Button(std::string("TabBar/") + c.tab).Press();
    EXPECT_EQ(Active("Shop"), c.shop);
    EXPECT_EQ(Active("Arena"), c.arena);
    EXPECT_EQ(ScreensWorld::Active(*menu->LeaderboardUIView()), c.leaderboard);
    // All three pictures are checked after each press, so the previous tab must also have gone
    // back to unselected.
    for (const char* tab : {"Shop", "Arena", "Leaderboard"}) {
      EXPECT_EQ(Sprite(std::string("TabBar/") + tab), std::string(tab) == c.tab ? on : off) << tab;
    }
  }
  EXPECT_EQ(leaderboards, 2) << "the leaderboard tab asks for its rows every time";
  EXPECT_EQ(starts, 0);
  // The loop ended on the shop, so the arena is opened again before its start button is pressed.
  menu->OpenArena();
  Button("Arena/Start").Press();
  EXPECT_EQ(starts, 1);
}

TEST_F(HUDUIViewTest, ShopShowsTheBalancesShort) {
  // 12500 is shortened to 12.5K, while 45 is shown in full.
  menu->SetGold(12500);
  menu->SetDiamonds(45);
  EXPECT_EQ(world.Part<engine::ui::Text>(*menu, "Shop/Balances/Gold/Value").String(), "12.5K");
  EXPECT_EQ(world.Part<engine::ui::Text>(*menu, "Shop/Balances/Diamonds/Value").String(), "45");
}

}  // namespace
}  // namespace zor::ui
