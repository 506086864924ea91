/*
 * Checks how the HUD prices, charges, hides and redraws the offered cards, in a small world where
 * events are raised by hand. Pressing a building or bumper card makes the HUD remember it and puts
 * its building on the pointer; placing that building then charges the remembered card and raises
 * its price. A merge charges the building kind's own price instead, and a unit card pays as soon
 * as it is pressed. The end of a fight clears the remembered card, so the order of press, place
 * and fight end decides who pays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OfferWorld.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/features/ui/CardUIViewSettings.h"

namespace zor::ui {
namespace {

using testing::OfferWorld;

// The test framework builds a new fixture for each test, so raised prices and spent tokens do not
// pass from one test to the next. SetUp starts a match, so every test begins with cards on offer.
class HUDUIServiceOfferTest : public ::testing::Test {
 protected:
  void SetUp() override { world.StartMatch(); }

  int Tokens() const { return world.currency.Tokens(); }
  static float Alpha(const CardUIView& card) {
    return card.GetGameObject().GetComponent<engine::ui::CanvasGroup>()->Alpha();
  }
  static std::string Name(const CardUIView& card) {
    return card.GetTransform()
        .Find("Body/Name")
        ->GetGameObject()
        .GetComponent<engine::ui::Text>()
        ->String();
  }

  OfferWorld world;
};

TEST_F(HUDUIServiceOfferTest,
       ThePlacedBuildingCardCostsItsRisingPriceAndIsReplacedUntilTheNextMatch) {
  // The three purchases below add up to 10 + 15 + 20 = 45, so the balance never stops one.
  world.currency.AddTokens(100);
  CardUIView& card = world.BuildingCard();
  ASSERT_EQ(card.Settings()->BasePrice(), 10);
  ASSERT_EQ(card.Settings()->PriceIncreasePerUpgrade(), 5);
  std::vector<int> paid;
  std::vector<std::string> offered;
  for (int purchase = 0; purchase < 3; ++purchase) {
    // Model and name are read before the purchase, because placing the building draws a new kind
    // onto the same card.
    const auto model = card.BuildingModel();
    offered.push_back(Name(card));
    const int before = Tokens();
    world.Press(card);
    ASSERT_EQ(world.buildings.spawned.back(), model)
        << "the pressed card's kind follows the pointer";
    EXPECT_EQ(Tokens(), before) << "nothing is paid before the building is placed";
    EXPECT_EQ(world.hud.RememberedCard(), &card);
    world.Place(model);
    paid.push_back(before - Tokens());
    EXPECT_EQ(OfferWorld::PriceText(card), std::to_string(card.Price()));
  }
  // The price is the base plus 5 for each earlier purchase: 10, 10 + 5, 10 + 10. That leaves 25 on
  // the card after the third.
  EXPECT_EQ(paid, (std::vector<int>{10, 15, 20}));
  EXPECT_EQ(offered, (std::vector<std::string>{"Gold Mine", "Forge", "Chapel"}))
      << "a new draw after each placement";
  EXPECT_EQ(OfferWorld::PriceText(card), "25");

  world.StartMatch();
  // A new match drops the upgrades and so returns the building card to its base price.
  EXPECT_EQ(card.Price(), 10);
  EXPECT_EQ(OfferWorld::PriceText(card), "10");
}

// Runs each kind of card at the exact price and at one token less. The first must buy, so the
// comparison with the balance includes equality.
TEST_F(HUDUIServiceOfferTest, ExactlyThePriceBuysOneTokenLessOnlyShowsTheCantAffordMark) {
  struct Case {
    const char* card;
    int shortBy;
    bool buys;
  };
  for (const Case c : {Case{"building", 0, true}, Case{"building", 1, false}, Case{"unit", 0, true},
                       Case{"unit", 1, false}, Case{"bumper", 0, true}, Case{"bumper", 1, false}}) {
    SCOPED_TRACE(std::string(c.card) + " short by " + std::to_string(c.shortBy));
    world.StartMatch();
    CardUIView& card =
        std::string(c.card) == "building" ? static_cast<CardUIView&>(world.BuildingCard())
        : std::string(c.card) == "unit"   ? static_cast<CardUIView&>(world.UnitCard())
                                          : static_cast<CardUIView&>(world.BumperCard(0));
    // Leaves exactly the price minus shortBy: a card at 10 with shortBy 1 is pressed with 9 tokens
    // in hand.
    world.currency.SpendTokens(Tokens() - (card.Price() - c.shortBy));
    const int balance = Tokens();
    const std::size_t idleMarks = world.IdleCantAffordMarks();
    const std::size_t spawned = world.buildings.spawned.size();
    const int units = world.units.spawnedUnits;
    const int upgrades = card.NumberOfUpgrades();

    world.Press(card);
    // A mark on screen is one taken out of the idle pool, so a refused purchase shows as one idle
    // mark fewer.
    EXPECT_EQ(world.IdleCantAffordMarks(), c.buys ? idleMarks : idleMarks - 1);
    if (std::string(c.card) == "unit") {
      EXPECT_EQ(world.units.spawnedUnits, units + (c.buys ? 1 : 0));
      EXPECT_EQ(Tokens(), c.buys ? 0 : balance) << "the unit card pays at once";
      EXPECT_EQ(card.NumberOfUpgrades(), upgrades + (c.buys ? 1 : 0));
    } else {
      // Here a press only puts the building on the pointer. Balance and upgrades stay as they were
      // even when the card is affordable, since both change on placement.
      EXPECT_EQ(world.buildings.spawned.size(), spawned + (c.buys ? 1 : 0));
      EXPECT_EQ(Tokens(), balance);
      EXPECT_EQ(world.hud.RememberedCard(), c.buys ? &card : nullptr);
      EXPECT_EQ(card.NumberOfUpgrades(), upgrades);
    }
    // Makes the HUD forget the pressed card. Otherwise a refused case that follows would still
    // find the earlier card remembered where it expects none.
    world.units.OnFightEnded().Invoke(false);
    world.Seconds(1.0f);  // the mark's animation ends and it returns to its pool
  }
}

TEST_F(HUDUIServiceOfferTest, OnlyTheBuildingAndUnitCardsAreDimmedWhenTheBalanceFallsShort) {
  const auto& settings = *world.BuildingCard().Settings();
  // Leaves 9 tokens, one below the building card's 10. The single token added later reaches the
  // price exactly, which must be enough to lift the dimming.
  world.currency.SpendTokens(Tokens() - 9);
  EXPECT_FLOAT_EQ(Alpha(world.BuildingCard()), settings.CantAffordCanvasGroupAlpha());
  EXPECT_FLOAT_EQ(Alpha(world.UnitCard()),
                  world.UnitCard().Settings()->CantAffordCanvasGroupAlpha());
  EXPECT_FLOAT_EQ(Alpha(world.BumperCard(0)), 1.0f) << "bumper cards are never dimmed";
  world.currency.AddTokens(1);
  EXPECT_FLOAT_EQ(Alpha(world.BuildingCard()), settings.CanAffordCanvasGroupAlpha());
}

TEST_F(HUDUIServiceOfferTest, BoughtBumpersHideAndANewSetIsRolledOnlyAtARoundEndWithAllBought) {
  ASSERT_EQ(world.BumperCard(0).BuildingModel(), world.bumpers[0]);
  world.currency.AddTokens(100);
  // Buys two of the three, so the first round end finds the set incomplete and must leave it
  // alone, hidden cards included.
  for (int i = 0; i < 2; ++i) {
    world.Press(world.BumperCard(i));
    world.Place(world.bumpers[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(OfferWorld::Active(world.BumperCard(i)));
  }
  world.units.OnRoundEnded().Invoke(true);
  EXPECT_EQ(world.BumperCard(2).BuildingModel(), world.bumpers[2])
      << "one still on offer: the set stays";
  EXPECT_FALSE(OfferWorld::Active(world.BumperCard(0)));

  world.Press(world.BumperCard(2));
  world.Place(world.bumpers[2]);
  EXPECT_TRUE(world.fight().AreAllBumpersBought());
  world.units.OnRoundEnded().Invoke(false);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(OfferWorld::Active(world.BumperCard(i)));
    // Index 1 is the second roll, so the cards must show the set drawn at this round end and not
    // the one they started with.
    EXPECT_EQ(world.BumperCard(i).BuildingModel(),
              world.buildings.bumperRolls[1][static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(world.BumperCard(0).Price(), 15) << "a bumper slot keeps its raised price";
  world.StartMatch();
  EXPECT_EQ(world.BumperCard(0).Price(), 15) << "also into the next match";
}

TEST_F(HUDUIServiceOfferTest, PresetBuildingsAndDroppedPurchasesCostNothing) {
  const int start = Tokens();
  // Buildings set up with the board raise the same event as a purchase. With no card remembered
  // there is nobody to charge.
  world.Place(world.Kind("preset_left_to_up"));
  EXPECT_EQ(Tokens(), start) << "no card pressed yet";

  // Pressed, then dropped off the board: no event reaches the HUD.
  world.Press(world.BuildingCard());
  EXPECT_EQ(Tokens(), start);
  EXPECT_TRUE(OfferWorld::Active(world.BuildingCard()));

  world.Press(world.BumperCard(0));
  world.Place(world.bumpers[0]);
  // Two cards were pressed but only one building was placed, so a single price of 10 is taken.
  EXPECT_EQ(Tokens(), start - 10);
  world.units.OnFightEnded().Invoke(true);
  EXPECT_EQ(world.hud.RememberedCard(), nullptr);

  world.StartMatch();
  const int next = Tokens();
  // The bumper card bought in the last match would be charged for these if the fight's end had not
  // cleared it.
  world.Place(world.Kind("preset_right_to_up"));
  world.Place(world.Kind("preset_left_to_up"));
  EXPECT_EQ(Tokens(), next) << "the last match's card is forgotten";
}

TEST_F(HUDUIServiceOfferTest, MergingHidesTheCardOrRedrawsAClassBuildingAndCostsTheKindsOwnPrice) {
  world.currency.AddTokens(100);
  std::vector<int> paid;
  // Merges and records the cost. The flag tells whether the merged building already stood on the
  // board or came from a card.
  const auto merge = [&](const std::shared_ptr<buildings::BuildingModel>& model, bool wasBuilt) {
    const int before = Tokens();
    world.Merge(model, wasBuilt);
    paid.push_back(before - Tokens());
  };
  world.Press(world.BumperCard(1));
  merge(world.bumpers[1], false);
  EXPECT_FALSE(OfferWorld::Active(world.BumperCard(1)));
  // Unlike a placement, a merge does not count as an upgrade, so the card's own price stays where
  // it was.
  EXPECT_EQ(world.BumperCard(1).NumberOfUpgrades(), 0);

  // Sets the order of the next draws: the re-roll takes barracks and the redraw after the merge
  // takes hideout. The index goes back to 0 so that the list is read from its start.
  world.buildings.buildingRolls = {world.Kind("barracks"), world.Kind("hideout")};
  world.buildings.buildingRoll = 0;
  world.hud.HandleRerollButtonClicked();
  ASSERT_EQ(world.BuildingCard().BuildingModel(), world.Kind("barracks"));
  world.Press(world.BuildingCard());
  merge(world.Kind("barracks"), false);
  EXPECT_TRUE(OfferWorld::Active(world.BuildingCard()));
  EXPECT_EQ(world.BuildingCard().BuildingModel(), world.Kind("hideout"))
      << "a class building is redrawn";
  EXPECT_EQ(world.BuildingCard().NumberOfUpgrades(), 0);

  world.buildings.buildingRolls = {world.Kind("forge")};
  world.hud.HandleRerollButtonClicked();
  world.Press(world.BuildingCard());
  merge(world.Kind("forge"), false);
  EXPECT_FALSE(OfferWorld::Active(world.BuildingCard()))
      << "any other kind hides the card until a new draw";

  merge(world.Kind("forge"), true);
  // The re-roll brings back the card hidden by the forge merge, so the next merge can show that a
  // building already on the board leaves the card in place.
  world.hud.HandleRerollButtonClicked();
  merge(world.Kind("forge"), true);
  EXPECT_TRUE(OfferWorld::Active(world.BuildingCard()))
      << "moving a placed building onto its twin buys nothing";
  EXPECT_EQ(world.BuildingCard().NumberOfUpgrades(), 0);
  // Each kind's own price (the building card asks 10 for barracks and forge alike).
  EXPECT_EQ(paid, (std::vector<int>{10, 20, 15, 15, 15}));
}

TEST_F(HUDUIServiceOfferTest, ACardOfAKindOnTheBoardShowsItCanBeMerged) {
  world.buildings.onBoard = {world.Kind("chapel")};
  world.buildings.buildingRolls = {world.Kind("chapel")};
  world.hud.HandleRerollButtonClicked();
  // The card object outlives a re-roll, so this one pointer serves both checks.
  const auto* animator = world.BuildingCard().GetGameObject().GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetBool("CanBeMerged"));
  // Only a chapel stands on the board, so drawing a forge has to clear the flag that the chapel
  // draw set.
  world.buildings.buildingRolls = {world.Kind("forge")};
  world.hud.HandleRerollButtonClicked();
  EXPECT_FALSE(animator->GetBool("CanBeMerged"));
  EXPECT_FALSE(
      world.BumperCard(0).GetGameObject().GetComponent<engine::Animator>()->GetBool("CanBeMerged"));
}

}  // namespace
}  // namespace zor::ui
