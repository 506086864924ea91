/*
 * Plays two matches through the HUD and compares what both fight panels display with the hearts
 * the unit service reports. A handler on the fight's end copies texts and hearts into one
 * snapshot, and the checks after it read that copy. The second match is read through the same
 * panel references, between its start and the end of its first wave, when the enemy panel must
 * still be blank.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/ui/DefeatUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/FightUserUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/ui/VictoryUIView.h"
#include "game/installers/FreshSessionTest.h"
#include "support/MatchDriver.h"
#include "support/TempDataFolder.h"

namespace zor::ui {
namespace {

// The path is relative to the view and must lead to an object that carries a Text, as neither
// lookup is checked.
std::string TextAt(const engine::Component& view, const std::string& path) {
  return view.GetTransform().Find(path)->GetGameObject().GetComponent<engine::ui::Text>()->String();
}

// Hearts are numbered from 1, and one counts as full only by its sprite name, so any other sprite
// counts as lost.
int FullHearts(const FightUserUIView& panel) {
  int full = 0;
  for (int i = 1; i <= FightUIView::kStartingHearts; ++i) {
    const auto* heart = panel.GetTransform()
                            .Find("Hearts/Heart" + std::to_string(i))
                            ->GetGameObject()
                            .GetComponent<engine::ui::Image>();
    full += heart->Sprite() == "heart_full" ? 1 : 0;
  }
  return full;
}

class HUDUIServiceMatchEndTest : public PlayedMatchTest {};

// Two matches played through the pointer. Under the result screen both panels show the final
// score; the next match's opponent starts with empty displays, not the last one's army.
TEST_F(HUDUIServiceMatchEndTest, TheResultShowsTheFinalScoreAndTheNextOpponentStartsBlank) {
  MatchDriver game(7);
  FightUIView& fight = *game.hud->GetFightUIView();
  const FightUserUIView& you = *fight.YouFightUserUIView();
  const FightUserUIView& enemy = *fight.EnemyFightUserUIView();

  // Checked the moment the result screen is up.
  struct Score {
    bool youWon;
    int yourHearts, enemyHearts;
    std::string yourCrowns, enemyCrowns;
    int shownYours, shownTheirs;
  };
  // Empty until the fight ends, so it also serves as the stop condition for RunUntil below.
  std::optional<Score> final;
  game.units->OnFightEnded() += [&](bool youWon) {
    final = Score{youWon,
                  game.units->YourHearts(),
                  game.units->EnemyHearts(),
                  TextAt(you, "Victories/Count"),
                  TextAt(enemy, "Victories/Count"),
                  FullHearts(you),
                  FullHearts(enemy)};
  };
  ASSERT_TRUE(game.StartMatch());
  ASSERT_TRUE(game.RunUntil([&] { return final.has_value(); }));
  EXPECT_EQ(final->shownYours, final->yourHearts);
  EXPECT_EQ(final->shownTheirs, final->enemyHearts);
  // The loser is the other side from youWon: after a win the enemy panel must show 0 full hearts.
  EXPECT_EQ(final->youWon ? final->shownTheirs : final->shownYours, 0)
      << "the loser has no heart left";
  EXPECT_EQ(final->youWon ? final->yourCrowns : final->enemyCrowns, "x5")
      << "the winner took all five hearts";
  // Crowns mirror the hearts the other side lost: with 5 to start and 2 left to the enemy, your
  // counter reads "x3".
  EXPECT_EQ(final->yourCrowns,
            "x" + std::to_string(FightUIView::kStartingHearts - final->enemyHearts));
  EXPECT_EQ(final->enemyCrowns,
            "x" + std::to_string(FightUIView::kStartingHearts - final->yourHearts));

  // The two views have different types, so both branches are cast to their common base to give the
  // conditional one reference type.
  const engine::Component& result =
      final->youWon ? static_cast<const engine::Component&>(*game.hud->GetVictoryUIView())
                    : static_cast<const engine::Component&>(*game.hud->GetDefeatUIView());
  game.Tap(game.ScreenPoint(result, "Panel/Continue"));
  bool waveEnded = false;
  // Subscribed before the match starts, so the first wave's end cannot be missed.
  game.units->OnWaveEnded() += [&] { waveEnded = true; };
  ASSERT_TRUE(game.StartMatch());
  EXPECT_EQ(TextAt(enemy, "HealthBar/HealthText"), "0");
  EXPECT_EQ(TextAt(enemy, "DamageBar/DamageText"), "0");
  EXPECT_EQ(FullHearts(enemy), FightUIView::kStartingHearts);
  EXPECT_EQ(TextAt(you, "Victories/Count"), "x0");
  ASSERT_TRUE(game.RunUntil([&] { return waveEnded; }));
  EXPECT_NE(TextAt(enemy, "HealthBar/HealthText"), "0")
      << "the new opponent's army shows when the wave ends";
}

}  // namespace
}  // namespace zor::ui
