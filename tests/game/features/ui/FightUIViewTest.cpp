/*
 * Drives the fight screen through its Handle methods and button presses, and reads the result back
 * from the texts, images, sliders and active flags of its objects. The fixture builds the screen
 * from the authored settings and shows it for two users before each test, with a counter behind
 * the surrender callback. Timed behaviour is checked by stepping the world to just before and just
 * after the expected moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensWorld.h"
#include "framework/ui/SliderUIView.h"
#include "game/features/ui/FightUIViewSettings.h"
#include "game/features/ui/FightUserUIViewSettings.h"
#include "game/features/ui/SurrenderUIView.h"
#include "game/features/ui/TransitionTextUIView.h"
#include "support/RecordBuilder.h"

namespace zor::ui {
namespace {

using testing::ScreensWorld;

// The fill and background numbers in PowerCase are indexes into this list, so its order matters
// and the last valid index is 4. The colours all differ, which lets a comparison tell a step that
// is one off.
const std::vector<glm::vec4> kColors{
    {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};

class FightUIViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the surrender callback is observed here; the others are left empty or do nothing.
    fight = FightUIView::Create(
        world.ui.scene, world.Record<FightUIViewSettings>("FightUIViewSettings"),
        [this] { ++surrenders; }, {}, {}, [] {});
    ASSERT_NE(fight, nullptr);
    you = world.MakeUser("Kit", 100);
    enemy = world.MakeUser("Zed", 200);
    fight->Show(*you, *enemy);
  }

  engine::ui::Text& Text(const engine::Component& view, const std::string& path) {
    return world.Part<engine::ui::Text>(view, path);
  }

  ScreensWorld world;
  FightUIView* fight = nullptr;
  std::shared_ptr<user::User> you, enemy;
  int surrenders = 0;
};

TEST_F(FightUIViewTest, StartsHiddenAndShowsBothFighters) {
  // A second screen is needed to see the initial hidden state, because SetUp has already shown the
  // fixture's own.
  FightUIView* other = FightUIView::Create(
      world.ui.scene, world.Record<FightUIViewSettings>("FightUIViewSettings"), {}, {}, {}, {});
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(ScreensWorld::Active(*other));
  EXPECT_TRUE(ScreensWorld::Active(*fight));
  EXPECT_EQ(Text(*fight->YouFightUserUIView(), "Name").String(), "Kit");
  EXPECT_EQ(Text(*fight->EnemyFightUserUIView(), "Name").String(), "Zed");
}

TEST_F(FightUIViewTest, BothPanelsGetTheAuthoredBarThresholds) {
  const auto& authored =
      *world.Record<FightUIViewSettings>("FightUIViewSettings")->FightUserUIViewSettings();
  // Health goes to one panel and damage to the other, so two calls are enough to show that both
  // panels received the authored settings.
  fight->HandleYourHealthChanged(1.0f);
  fight->HandleEnemyDamageChanged(1.0f);
  const auto bar = [&](const FightUserUIView& panel,
                       const std::string& kind) -> const core::SliderUIView& {
    return world.Part<core::SliderUIView>(panel, kind + "Bar/" + kind + "Slider");
  };
  EXPECT_FLOAT_EQ(bar(*fight->YouFightUserUIView(), "Health").MaxValue(),
                  authored.HealthThreshold());
  EXPECT_FLOAT_EQ(bar(*fight->EnemyFightUserUIView(), "Damage").MaxValue(),
                  authored.DamageThreshold());
}

// One reading of a power bar: the value sent in, then the slider position, slider maximum, two
// colour indexes and short text expected from it.
struct PowerCase {
  bool health;
  float value;
  float sliderValue;
  float sliderMax;
  int fill;
  int background;
  const char* text;
};

// A bar shows the remainder above the last full threshold, over the colour of the bar just
// completed. With a threshold of 100, a value of 250 is two full bars and 50 more: slider 50,
// background colour 2, fill colour 3. At 1000 ten bars are full, but the fill stops at index 4 and
// the background at 3.
TEST_F(FightUIViewTest, PowerBarsRefillAtEveryThresholdAndMoveOneColourOn) {
  nlohmann::json colors = nlohmann::json::array();
  for (const glm::vec4& c : kColors) colors.push_back({c.r, c.g, c.b, c.a});
  const auto settings = RecordBuilder().Build<FightUserUIViewSettings>(
      {{"_powerColors", colors}, {"_healthThreshold", 100.0f}, {"_damageThreshold", 10.0f}});
  FightUserUIView& panel = *fight->YouFightUserUIView();
  // Replaces the authored settings on this panel alone, so the expected numbers rest on thresholds
  // of 100 and 10 and not on content that may be retuned.
  panel.SetSettings(settings);
  const std::vector<PowerCase> cases{
      {true, 250.0f, 50.0f, 100.0f, 3, 2, "250"},
      {true, 1000.0f, 0.0f, 100.0f, 4, 3, "1K"},  // past the last colour it stays there
      {true, 0.0f, 0.0f, 100.0f, 1, 0, "0"},
      {true, 99.0f, 99.0f, 100.0f, 1, 0, "99"},
      {true, 100.0f, 0.0f, 100.0f, 2, 1, "100"},
      {false, 25.0f, 5.0f, 10.0f, 3, 2, "25"},  // damage has its own threshold
      {false, 1.0e6f, 0.0f, 10.0f, 4, 3, "1M"},
  };
  for (const PowerCase& c : cases) {
    // The kind is also part of the object paths, as in "HealthBar/HealthSlider".
    const std::string kind = c.health ? "Health" : "Damage";
    SCOPED_TRACE(kind + " " + std::to_string(c.value));
    if (c.health) {
      fight->HandleYourHealthChanged(c.value);
    } else {
      fight->HandleYourDamageChanged(c.value);
    }
    const auto& slider = world.Part<core::SliderUIView>(panel, kind + "Bar/" + kind + "Slider");
    EXPECT_FLOAT_EQ(slider.Value(), c.sliderValue);
    EXPECT_FLOAT_EQ(slider.MaxValue(), c.sliderMax);
    EXPECT_EQ(world.Part<engine::ui::Image>(panel, kind + "Bar/" + kind + "Fill").Color(),
              kColors[c.fill]);
    EXPECT_EQ(world.Part<engine::ui::Image>(panel, kind + "Bar/" + kind + "Background").Color(),
              kColors[c.background]);
    EXPECT_EQ(Text(panel, kind + "Bar/" + kind + "Text").String(), c.text);
  }
  // The other side's bars are its own.
  EXPECT_EQ(Text(*fight->EnemyFightUserUIView(), "HealthBar/HealthText").String(), "0");
}

TEST_F(FightUIViewTest, HeartsAndVictoryCountersFollowTheRound) {
  // The arguments are the round, your hearts and the enemy's hearts, as the checks below show.
  fight->HandleRoundStarted(4, 3, 4);
  // Spells the five heart images as a string, so 3 hearts read "FFFee". A sprite other than
  // "heart_full" counts as empty.
  const auto hearts = [&](const FightUserUIView& panel) {
    std::string shown;
    for (int i = 1; i <= 5; ++i) {
      shown += world.Part<engine::ui::Image>(panel, "Hearts/Heart" + std::to_string(i)).Sprite() ==
                       "heart_full"
                   ? 'F'
                   : 'e';
    }
    return shown;
  };
  EXPECT_EQ(hearts(*fight->YouFightUserUIView()), "FFFee");
  EXPECT_EQ(hearts(*fight->EnemyFightUserUIView()), "FFFFe");
  // A side's victories are the hearts its adversary has lost.
  EXPECT_EQ(Text(*fight->YouFightUserUIView(), "Victories/Count").String(), "x1");
  // You hold 3 of 5 hearts, so the enemy has won 5 - 3 = 2 rounds.
  EXPECT_EQ(Text(*fight->EnemyFightUserUIView(), "Victories/Count").String(), "x2");
  EXPECT_EQ(Text(*fight, "Status/Round/Value").String(), "4");
}

TEST_F(FightUIViewTest, CountersShowTokensUnitsAndTimeLeft) {
  fight->HandleTokensChanged(1500);
  fight->HandleNumberOfUnitsChanged(12);
  // The display has whole seconds only, so 14.2 shows as 00:14.
  fight->HandleWaveTimerChanged(14.2f);
  EXPECT_EQ(Text(*fight, "Status/Tokens/Value").String(), "1.5K");
  EXPECT_EQ(Text(*fight, "Status/Units/Value").String(), "12");
  EXPECT_EQ(Text(*fight, "Status/Timer").String(), "00:14");
}

TEST_F(FightUIViewTest, WaveEndSwapsToTheFightPanelASecondLaterAndRoundEndBringsTheOfferBack) {
  const engine::GameObject& bottom = fight->GetTransform().Find("Bottom")->GetGameObject();
  const engine::GameObject& fightBottom =
      fight->GetTransform().Find("FightBottom")->GetGameObject();
  ASSERT_TRUE(bottom.ActiveSelf());
  ASSERT_FALSE(fightBottom.ActiveSelf());
  fight->HandleWaveEnded();
  // The swap is due at 1 s: 0.9 s falls before it, and the further 0.2 s brings the total to 1.1
  // s.
  world.Seconds(0.9f);
  EXPECT_TRUE(bottom.ActiveSelf()) << "the cards are still leaving";
  world.Seconds(0.2f);
  EXPECT_FALSE(bottom.ActiveSelf());
  EXPECT_TRUE(fightBottom.ActiveSelf());

  // No time is advanced after this call, so the offer has to come back at once, without the delay
  // the wave's end has.
  fight->HandleRoundEnded(true, 3, 12);
  EXPECT_TRUE(bottom.ActiveSelf());
  EXPECT_FALSE(fightBottom.ActiveSelf());
}

TEST_F(FightUIViewTest, RoundBannerNamesRoundOutcomeAndBonusForTwoSeconds) {
  const TransitionTextUIView& banner = *fight->GetTransitionTextUIView();
  EXPECT_FALSE(ScreensWorld::Active(banner));
  // Both outcomes run on the same banner, so the second pass also shows that it can reappear with
  // a new title after hiding itself.
  for (const bool youWon : {true, false}) {
    SCOPED_TRACE(youWon);
    fight->HandleRoundEnded(youWon, 3, 12);
    EXPECT_TRUE(ScreensWorld::Active(banner));
    EXPECT_EQ(Text(banner, "Round").String(), "round 3");
    EXPECT_EQ(Text(banner, "Ribbon/Title").String(), youWon ? "VICTORY" : "DEFEAT");
    EXPECT_EQ(Text(banner, "Tokens/Value").String(), "+12");
    // 1.9 s and then 0.2 s more put the checks on either side of the two seconds.
    world.Seconds(1.9f);
    EXPECT_TRUE(ScreensWorld::Active(banner));
    world.Seconds(0.2f);
    EXPECT_FALSE(ScreensWorld::Active(banner));
  }
}

TEST_F(FightUIViewTest, SurrenderDialogOpensClosesAndClosesOnConfirm) {
  const SurrenderUIView& dialog = *fight->GetSurrenderUIView();
  // Presses the button component directly, so no pointer position or layout is involved.
  auto press = [&](const engine::Component& view, const std::string& path) {
    world.Part<engine::ui::Button>(view, path).Press();
  };
  EXPECT_FALSE(ScreensWorld::Active(dialog));
  // Both ways of dismissing are tried before the confirmation, so the count of 0 afterwards covers
  // them together.
  for (const char* dismiss : {"Panel/Cancel", "Panel/Close"}) {
    press(*fight, "Surrender");
    EXPECT_TRUE(ScreensWorld::Active(dialog));
    press(dialog, dismiss);
    EXPECT_FALSE(ScreensWorld::Active(dialog)) << dismiss;
  }
  EXPECT_EQ(surrenders, 0);

  press(*fight, "Surrender");
  press(dialog, "Panel/Okay");
  EXPECT_EQ(surrenders, 1);
  // Closed, so it is not open when the fight screen comes back for the next match.
  EXPECT_FALSE(ScreensWorld::Active(dialog));
  fight->Hide();
  fight->Show(*you, *enemy);
  EXPECT_FALSE(ScreensWorld::Active(dialog));
}

}  // namespace
}  // namespace zor::ui
