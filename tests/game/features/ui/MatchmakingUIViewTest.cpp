/*
 * Follows one matchmaking screen through a full cycle, from hidden to searching, to the opponent's
 * panel, to the callback that hands over and hides it. A second Show on the same screen then
 * checks that nothing of the first opponent's display remains.
 */
#include <gtest/gtest.h>

#include "ScreensWorld.h"
#include "game/features/ui/MatchmakingUIViewSettings.h"
#include "game/features/ui/MatchmakingUserUIView.h"

namespace zor::ui {
namespace {

using testing::ScreensWorld;

TEST(MatchmakingUIViewTest, SearchesThenShowsTheOpponentThenHandsOverAndHides) {
  ScreensWorld world;
  auto settings = world.Record<MatchmakingUIViewSettings>("MatchmakingUIViewSettings");
  // With both numbers of the pair at 2 the search lasts 2 s, and the opponent then stays for 1.5
  // s, so the handover is due 3.5 s after Show.
  settings->SetDurations({2.0f, 2.0f}, 1.5f);
  int handedOver = 0;
  MatchmakingUIView* screen =
      MatchmakingUIView::Create(world.ui.scene, settings, [&] { ++handedOver; });
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(ScreensWorld::Active(*screen));
  const engine::GameObject& searching =
      screen->GetTransform().Find("OpponentSlot/Searching")->GetGameObject();

  screen->Show(world.MakeUser("Kit", 1240), world.MakeUser("Zed", 25));
  EXPECT_TRUE(ScreensWorld::Active(*screen));
  EXPECT_TRUE(searching.ActiveSelf());
  EXPECT_EQ(world.Part<engine::ui::Text>(*screen->UserPanel(), "Trophies/Value").String(), "1.24K");
  EXPECT_FALSE(ScreensWorld::Active(*screen->OpponentPanel()));

  // 1.95 s is still inside the search; 0.1 s more makes 2.05 s, just past it.
  world.Seconds(1.95f);
  EXPECT_FALSE(ScreensWorld::Active(*screen->OpponentPanel()));
  world.Seconds(0.1f);
  EXPECT_FALSE(searching.ActiveSelf());
  EXPECT_TRUE(ScreensWorld::Active(*screen->OpponentPanel()));
  EXPECT_EQ(world.Part<engine::ui::Text>(*screen->OpponentPanel(), "Name").String(), "Zed");
  EXPECT_EQ(world.Part<engine::ui::Text>(*screen->OpponentPanel(), "Trophies/Value").String(),
            "25");

  // The total is now 3.45 s, just short of the handover at 3.5 s; the next step takes it to 3.65
  // s.
  world.Seconds(1.4f);
  EXPECT_EQ(handedOver, 0);
  world.Seconds(0.2f);
  EXPECT_EQ(handedOver, 1);
  EXPECT_FALSE(ScreensWorld::Active(*screen));

  // The next search starts from the searching indicator again.
  screen->Show(world.MakeUser("Kit", 1270), world.MakeUser("Ann", 50));
  EXPECT_TRUE(searching.ActiveSelf());
  EXPECT_FALSE(ScreensWorld::Active(*screen->OpponentPanel()));
}

}  // namespace
}  // namespace zor::ui
