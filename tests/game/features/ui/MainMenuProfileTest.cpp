#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/features/ui/DefeatUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/ui/SurrenderUIView.h"
#include "game/features/user/User.h"
#include "game/installers/FreshSessionTest.h"
#include "support/MatchDriver.h"
#include "support/TempDataFolder.h"

namespace zor::ui {
namespace {

class MainMenuProfileTest : public ::testing::Test {
 protected:
  MainMenuProfileTest() { ResetProcessStateForTests(); }
  ~MainMenuProfileTest() override { ResetProcessStateForTests(); }

  TempDataFolder data;
};

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The stored profile is on the menu at start, the leaderboard (which lists the player) covers
// it, and a lost match's trophies are on it when the player comes back.
TEST_F(MainMenuProfileTest, TheMenuShowsThePlayersNameIconAndTrophies) {
  data.Write("userService", R"({"Username": "Zed", "IconIndex": 3, "Trophies": 120})");
  MatchDriver game(5);
  HUDUIView& menu = *game.hud->GetHUDUIView();
  std::vector<std::string> texts = game.Texts("MainMenuUI");
  EXPECT_TRUE(Contains(texts, "Zed"));
  EXPECT_TRUE(Contains(texts, "120"));
  const auto* icon = menu.GetTransform()
                         .Find("Profile/IconFrame/Icon")
                         ->GetGameObject()
                         .GetComponent<engine::ui::Image>();
  EXPECT_EQ(icon->Sprite(), game.users->GetUser()->ProfileIcons().at(3));

  game.Tap(game.ScreenPoint(menu, "TabBar/Leaderboard"));
  EXPECT_FALSE(Contains(game.Texts("MainMenuUI/Profile"), "Zed")) << "under the leaderboard";
  game.Tap(game.ScreenPoint(menu, "TabBar/Shop"));
  EXPECT_TRUE(Contains(game.Texts("MainMenuUI/Profile"), "Zed"));

  // A match given up at once through the surrender dialog, then back to the menu.
  game.Tap(game.ScreenPoint(menu, "TabBar/Arena"));
  game.Tap(game.ScreenPoint(menu, "Arena/Start"));
  FightUIView& fight = *game.hud->GetFightUIView();
  ASSERT_TRUE(game.RunUntil([&] { return fight.GetGameObject().ActiveInHierarchy(); }));
  game.Tap(game.ScreenPoint(fight, "Surrender"));
  game.Tap(game.ScreenPoint(*fight.GetSurrenderUIView(), "Panel/Okay"));
  DefeatUIView& defeat = *game.hud->GetDefeatUIView();
  ASSERT_TRUE(game.RunUntil([&] { return defeat.GetGameObject().ActiveInHierarchy(); }));
  game.Frames(120);  // the result screen's button comes in after its animation
  game.Tap(game.ScreenPoint(defeat, "Panel/Continue"));
  ASSERT_TRUE(menu.GetGameObject().ActiveInHierarchy());
  const std::string trophies = std::to_string(game.users->GetUser()->Trophies());
  EXPECT_NE(trophies, "120") << "a defeat costs trophies";
  EXPECT_TRUE(Contains(game.Texts("MainMenuUI/Profile"), trophies));
}

}  // namespace
}  // namespace zor::ui
