/*
 * Plays one full match by taps and drags, from the start button to the result screen and back to
 * the menu, then starts a second one to see what carries over. Handlers on the unit service's
 * events compare the HUD with the services at each round start, round end and health gain while
 * the match runs. The main body meanwhile buys cards in a fixed order, so every expected price
 * depends on the purchases before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDump.h"
#include "engine/ui/UIElementCollector.h"
#include "framework/helpers/KMBHelper.h"
#include "game/features/buildings/IBuildingService.h"
#include "game/features/currency/ICurrencyService.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "game/features/ui/BumperCardUIView.h"
#include "game/features/ui/DefeatUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/FightUserUIView.h"
#include "game/features/ui/FightUserUIViewSettings.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/ui/MatchmakingUIView.h"
#include "game/features/ui/TransitionTextUIView.h"
#include "game/features/ui/UnitCardUIView.h"
#include "game/features/ui/VictoryUIView.h"
#include "game/features/units/IUnitService.h"
#include "game/features/units/Unit.h"
#include "game/features/user/IUserService.h"
#include "game/features/user/User.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/FreshSessionTest.h"
#include "game/installers/GameSession.h"
#include "game/services/ui/HUDUIService.h"
#include "support/MatchDriver.h"
#include "support/TempDataFolder.h"

namespace zor::ui {
namespace {

std::string TextAt(const engine::Component& view, const std::string& path) {
  return view.GetTransform().Find(path)->GetGameObject().GetComponent<engine::ui::Text>()->String();
}

// Compares whole strings, so a label that merely includes the text does not count.
bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Process state is reset on both sides of the test, so that a session neither starts from an
// earlier test's state nor passes its own on. The folder member is built before the constructor's
// body and destroyed after the destructor's, so both resets run while it exists.
class HUDUIServiceMatchTest : public ::testing::Test {
 protected:
  HUDUIServiceMatchTest() { ResetProcessStateForTests(); }
  ~HUDUIServiceMatchTest() override { ResetProcessStateForTests(); }

  TempDataFolder data;
};

TEST_F(HUDUIServiceMatchTest, AWholeMatchPlayedThroughThePointer) {
  MatchDriver game(7);
  ASSERT_NE(game.hud, nullptr) << "the installer builds the HUD service";
  HUDUIView& menu = *game.hud->GetHUDUIView();
  FightUIView& fight = *game.hud->GetFightUIView();
  EXPECT_TRUE(menu.GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(menu.GetTransform().Find("Arena")->GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(fight.GetGameObject().ActiveInHierarchy());
  // Baseline for the end of the match, where the trophies are checked as a change from this
  // number.
  const int trophiesBefore = game.users->GetUser()->Trophies();

  // What the player is shown at every round start and end, checked as it happens.
  int roundsStarted = 0, roundsEnded = 0;
  // Checks inside the handlers only add a name here. The list is asserted empty once after the
  // match, and a failure prints every name gathered, one entry for each time a check failed.
  std::vector<std::string> failures;
  const auto expect = [&](bool ok, const std::string& what) {
    if (!ok) failures.push_back(what);
  };
  game.units->OnRoundStarted() += [&] {
    ++roundsStarted;
    const int yours = game.units->YourHearts(), theirs = game.units->EnemyHearts();
    expect(TextAt(fight, "Status/Round/Value") == std::to_string(game.units->CurrentRound()),
           "round text");
    // Each panel pairs its own hearts with the hearts the other side has lost. With yours at 4 and
    // theirs at 3, your panel needs 4 full hearts and "x2", the enemy's 3 full hearts and "x1".
    for (const auto& [panel, hearts, lost] :
         {std::tuple{fight.YouFightUserUIView(), yours, FightUIView::kStartingHearts - theirs},
          std::tuple{fight.EnemyFightUserUIView(), theirs, FightUIView::kStartingHearts - yours}}) {
      int full = 0;
      for (int i = 1; i <= FightUIView::kStartingHearts; ++i) {
        const auto* heart = panel->GetTransform()
                                .Find("Hearts/Heart" + std::to_string(i))
                                ->GetGameObject()
                                .GetComponent<engine::ui::Image>();
        if (heart->Sprite() == "heart_full") ++full;
      }
      expect(full == hearts, "full hearts");
      expect(TextAt(*panel, "Victories/Count") == "x" + std::to_string(lost), "victory counter");
    }
  };
  game.units->OnRoundEnded() += [&](bool youWon) {
    ++roundsEnded;
    auto* banner = fight.GetTransitionTextUIView();
    expect(TextAt(*banner, "Round") == "round " + std::to_string(game.units->CurrentRound()),
           "banner round");
    expect(TextAt(*banner, "Ribbon/Title") == (youWon ? "VICTORY" : "DEFEAT"), "banner title");
    expect(TextAt(*banner, "Tokens/Value") == "+" + std::to_string(game.currency->TokensPerRound()),
           "banner tokens");
  };
  // Floating texts start where the unit is seen, one screen unit higher, or queued below
  // another text that already shows there.
  int healthTexts = 0;
  // Looks through one pool's children for a shown text with this wording at the unit's screen
  // position. Inactive children are skipped, since they can still hold an old text. The x must
  // match exactly, while y has only an upper limit because queued texts sit lower: for a unit seen
  // at y 5, a text at 6 or 4.5 passes and one at 6.5 does not.
  const auto placedAt = [&](const std::shared_ptr<units::Unit>& unit, const char* pool,
                            const std::string& text) {
    const glm::vec3 seen =
        game.session.Scene().Context().mainCamera->WorldToScreenPoint(unit->Position());
    const engine::Transform& holder =
        *game.session.Scene().Find("UIEffects")->GetTransform().Find(pool);
    for (int i = 0; i < holder.ChildCount(); ++i) {
      const engine::Transform* view = &holder.GetChild(i);
      const engine::GameObject& object = view->GetGameObject();
      const auto* label = object.GetComponentInChildren<engine::ui::Text>();
      if (object.ActiveSelf() && label != nullptr && label->String() == text &&
          view->Position().x == seen.x && view->Position().y <= seen.y + 1.0f &&
          view->Position().z == 0.0f) {
        return true;
      }
    }
    return false;
  };
  // The lookup runs inside the event, while the unit still stands where the text was placed. The
  // amount goes through the number helper, so the expected wording follows its format.
  game.units->OnUnitHealthAdded() += [&](const std::shared_ptr<units::Unit>& unit, float amount) {
    ++healthTexts;
    expect(placedAt(unit, "HealthAddedUIViews", core::KMBHelper::Create(amount, false)),
           "health text");
  };
  // Unset while the match runs, then true for a win. It ends the waits below and later picks the
  // result screen and the trophy change.
  std::optional<bool> outcome;
  game.units->OnFightEnded() += [&](bool youWon) { outcome = youWon; };

  // The start button, then matchmaking until the fight screen shows.
  game.Tap(game.ScreenPoint(menu, "Arena/Start"));
  EXPECT_FALSE(menu.GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(game.hud->GetMatchmakingUIView()->GetGameObject().ActiveInHierarchy());
  ASSERT_TRUE(game.RunUntil([&] { return fight.GetGameObject().ActiveInHierarchy(); }));
  EXPECT_FALSE(game.hud->GetMatchmakingUIView()->GetGameObject().ActiveInHierarchy());
  // The first round has already started when the fight screen shows, so waitForOffer can take
  // round numbers directly.
  EXPECT_EQ(roundsStarted, 1);
  EXPECT_EQ(game.currency->Tokens(), 30);
  EXPECT_EQ(TextAt(fight, "Status/Tokens/Value"), "30");

  // Cards are indexed from 0 but slots are named from 1: bumperCard(0) is the card in BumperSlot1.
  const auto bumperCard = [&](int i) -> BumperCardUIView& {
    return *fight.GetTransform()
                .Find("Bottom/Offer/BumperSlot" + std::to_string(i + 1) + "/Card")
                ->GetGameObject()
                .GetComponent<BumperCardUIView>();
  };
  auto& unitCard = *fight.GetTransform()
                        .Find("Bottom/Offer/UnitSlot/Card")
                        ->GetGameObject()
                        .GetComponent<UnitCardUIView>();
  // Buys bumper card i by dragging it onto a free cell; returns what it cost.
  const auto buyBumper = [&](int i) {
    auto cell = game.FreeCell();
    EXPECT_NE(cell, nullptr);
    // Balance and building count are read before the drag, because dropping the card both pays and
    // builds.
    const int before = game.currency->Tokens();
    const std::size_t standing = game.buildings->All().size();
    game.Drag(game.ScreenPoint(bumperCard(i), "Body"), game.ScreenPoint(*cell));
    EXPECT_EQ(game.buildings->All().size(), standing + 1) << "the bumper stands on the board";
    // The new building must be the last in the list and also the one found on the chosen cell, so
    // a drop on a neighbouring cell would fail here.
    EXPECT_EQ(game.buildings->FindBuildingByCell(cell), game.buildings->All().back());
    EXPECT_FALSE(bumperCard(i).GetGameObject().ActiveInHierarchy()) << "bought for this offer";
    return before - game.currency->Tokens();
  };
  // Cards come back after the banner; wait until the wave is well under way.
  const auto waitForOffer = [&](int round) {
    // Waits for at least this round, so it goes straight on to the extra frames if the round has
    // already begun.
    ASSERT_TRUE(game.RunUntil([&] { return roundsStarted >= round; }));
    game.Frames(150);
  };

  // Round 1: a bumper (10), a unit (15), then a free re-roll that brings the bumper back.
  game.Frames(30);
  EXPECT_EQ(buyBumper(0), 10);
  // Each purchase raises this slot's price by 5, so 10 becomes 15 for the next one.
  EXPECT_EQ(TextAt(bumperCard(0), "Body/Price/Value"), "15");
  const int units = game.units->NumberOfUnits();
  int before = game.currency->Tokens();
  // A unit card is bought by a tap alone, with no drag to a cell.
  game.Tap(game.ScreenPoint(unitCard, "Body"));
  EXPECT_EQ(before - game.currency->Tokens(), 15);
  EXPECT_EQ(game.units->NumberOfUnits(), units + 1);
  EXPECT_EQ(TextAt(fight, "Status/Units/Value"), std::to_string(units + 1));
  EXPECT_EQ(TextAt(unitCard, "Body/Price/Value"), "20");
  before = game.currency->Tokens();
  game.Tap(game.ScreenPoint(fight, "Bottom/Offer/Reroll"));
  EXPECT_EQ(game.currency->Tokens(), before) << "the re-roll is free";
  // Slot 0 was hidden by its purchase, so finding all three shown proves that the re-roll renewed
  // the bumpers too.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bumperCard(i).GetGameObject().ActiveInHierarchy());

  // Rounds 2 to 4: the first slot again (15), then the other two; all bought, the round end
  // rolls a fresh set.
  waitForOffer(2);
  EXPECT_EQ(TextAt(fight, "Status/Round/Value"), "2");
  // The raised price belongs to the slot and outlives both the re-roll and the round change.
  EXPECT_EQ(buyBumper(0), 15);
  EXPECT_EQ(TextAt(bumperCard(0), "Body/Price/Value"), "20");
  waitForOffer(3);
  // Prices rise slot by slot: this one has sold nothing yet and still asks 10.
  EXPECT_EQ(buyBumper(1), 10);
  EXPECT_FALSE(bumperCard(0).GetGameObject().ActiveInHierarchy()) << "stays bought until a new set";
  waitForOffer(4);
  EXPECT_EQ(buyBumper(2), 10);
  EXPECT_TRUE(fight.AreAllBumpersBought());
  // The count is taken first so that the wait needs a further round end; the ones already counted
  // would satisfy it at once.
  const int endedBefore = roundsEnded;
  ASSERT_TRUE(game.RunUntil([&] { return roundsEnded > endedBefore || outcome.has_value(); }));
  // A fresh set is due only if the match goes on, and this round end may also have been the last.
  if (!outcome) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(bumperCard(i).GetGameObject().ActiveInHierarchy()) << i;
  }

  // The rest of the match plays itself.
  ASSERT_TRUE(game.RunUntil([&] { return outcome.has_value(); }));
  game.Frame();
  EXPECT_GE(roundsEnded, 5);
  // Without this, a match with no health gain would pass the placement check with nothing checked.
  EXPECT_GT(healthTexts, 0);
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);

  const int trophies =
      *outcome ? game.users->TrophiesPerVictory() : game.users->TrophiesPerDefeat();
  const std::string screen = *outcome ? "VictoryUI" : "DefeatUI";
  // A gain gets its plus sign here, while a loss already carries its minus: 30 is shown as "+30"
  // and -10 as "-10". The same signed number is added to the old total below.
  const std::string shown = *outcome ? "+" + std::to_string(trophies) : std::to_string(trophies);
  EXPECT_TRUE(Contains(game.Texts(screen), shown)) << screen << " shows " << shown;
  EXPECT_EQ(game.users->GetUser()->Trophies(), trophiesBefore + trophies);
  // The new total must already be in the saved file while the result screen is still up, before
  // Continue is tapped.
  EXPECT_EQ(nlohmann::json::parse(data.Read("userService"))["Trophies"], trophiesBefore + trophies);

  const engine::Component& result =
      *outcome ? static_cast<const engine::Component&>(*game.hud->GetVictoryUIView())
               : static_cast<const engine::Component&>(*game.hud->GetDefeatUIView());
  // A single tap on Continue has to close the result, hide the fight screen and bring back the
  // menu with its arena.
  game.Tap(game.ScreenPoint(result, "Panel/Continue"));
  EXPECT_FALSE(result.GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(menu.GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(menu.GetTransform().Find("Arena")->GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(fight.GetGameObject().ActiveInHierarchy());

  // The next board's pre-placed buildings are built at its start; the last match's card is
  // forgotten, so they cost nothing.
  game.Tap(game.ScreenPoint(menu, "Arena/Start"));
  ASSERT_TRUE(game.RunUntil([&] { return fight.GetGameObject().ActiveInHierarchy(); }));
  EXPECT_FALSE(game.buildings->All().empty());
  EXPECT_EQ(game.hud->RememberedCard(), nullptr);
  EXPECT_EQ(game.currency->Tokens(), 30);
  // Slot 0 was bought twice in the first match, so 10 + 5 + 5 = 20 still stands here, while the
  // unit card has dropped from 20 back to 15.
  EXPECT_EQ(TextAt(bumperCard(0), "Body/Price/Value"), "20") << "a bumper slot keeps its price";
  EXPECT_EQ(TextAt(unitCard, "Body/Price/Value"), "15") << "the unit card starts again at its base";
}

}  // namespace
}  // namespace zor::ui
