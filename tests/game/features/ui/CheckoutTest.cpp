/*
 * Plays a match through simulated taps and drags and checks what each way of buying costs and what
 * a cancelled drag leaves unchanged. A listener on the token balance turns falls into entries in
 * payments, so comparing that list with a one-element vector catches a wrong price and a double
 * charge alike. The test is one long session: the building bought midway becomes the twin that
 * later merges raise, so the steps depend on their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/ui/BuildingCardUIView.h"
#include "game/features/ui/BumperCardUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/UnitCardUIView.h"
#include "support/MatchDriver.h"

namespace zor::ui {
namespace {

// The whole game played through the pointer; every fall of the balance is one payment.
class CheckoutTest : public PlayedMatchTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartMatch());
    game.Frames(30);
    game.currency->AddTokens(500);  // room for every path; only falls of the balance count
    balance = game.currency->Tokens();
    // balance holds the last amount seen, so a fall from 500 to 480 records 20, while a rise only
    // moves the reference point.
    game.currency->OnTokensChanged() += [this](int now) {
      if (now < balance) payments.push_back(balance - now);
      balance = now;
    };
  }

  FightUIView& Fight() const { return *game.hud->GetFightUIView(); }
  CardUIView& Card(const std::string& slot) const {
    return *Fight()
                .GetTransform()
                .Find("Bottom/Offer/" + slot + "/Card")
                ->GetGameObject()
                .GetComponent<CardUIView>();
  }
  // Drags the card's building onto the cell and returns the payments that made.
  std::vector<int> DragOnto(CardUIView& card, const maps::SquareCell& cell) {
    // Dropping earlier entries leaves only this drag's payments, whatever was recorded before it.
    payments.clear();
    game.Drag(game.ScreenPoint(card, "Body"), game.ScreenPoint(cell));
    return payments;
  }
  // Re-rolls until a card offers the kind; null if none does.
  CardUIView* Offering(const std::shared_ptr<buildings::BuildingModel>& kind) {
    // The current offer is checked before the first tap, so a card already on show is returned
    // without a re-roll. Hidden cards are passed over even if they still hold the kind.
    for (int roll = 0; roll < 60; ++roll) {
      for (const char* slot : {"BuildingSlot", "BumperSlot1", "BumperSlot2", "BumperSlot3"}) {
        CardUIView& card = Card(slot);
        if (card.GetGameObject().ActiveInHierarchy() && card.BuildingModel() == kind) return &card;
      }
      game.Tap(game.ScreenPoint(Fight(), "Bottom/Offer/Reroll"));
      game.Frames(20);  // the new cards settle
    }
    return nullptr;
  }

  MatchDriver game{5};
  int balance = 0;
  std::vector<int> payments;
};

TEST_F(CheckoutTest, EveryPurchasePathPaysOnceAndACancelledOneNothing) {
  CardUIView& bumperCard = Card("BumperSlot1");
  const int bumperPrice = bumperCard.Price();
  const auto bumperCell = game.FreeCell();
  ASSERT_NE(bumperCell, nullptr);
  EXPECT_EQ(DragOnto(bumperCard, *bumperCell), (std::vector<int>{bumperPrice}))
      << "a bumper card placed";
  EXPECT_EQ(bumperCard.NumberOfUpgrades(), 1);

  CardUIView& unitCard = Card("UnitSlot");
  const int unitPrice = unitCard.Price();
  payments.clear();
  game.Tap(game.ScreenPoint(unitCard, "Body"));
  EXPECT_EQ(payments, (std::vector<int>{unitPrice})) << "the unit card";

  CardUIView& buildingCard = Card("BuildingSlot");
  const auto kind = buildingCard.BuildingModel();
  const int cardPrice = buildingCard.Price();
  // Placing is expected to charge the card's price and merging the kind's price; were the two
  // equal, the payments below could not show which one was used.
  ASSERT_NE(cardPrice, kind->Price()) << "the fixture tells a card's price from its kind's";
  const auto twinCell = game.FreeCell();
  ASSERT_NE(twinCell, nullptr);
  EXPECT_EQ(DragOnto(buildingCard, *twinCell), (std::vector<int>{cardPrice}))
      << "the building card placed";
  // Kept across the later merges: the tier expected on this same object goes to 2 and then to 3.
  const std::shared_ptr<buildings::Building> twin = game.buildings->FindBuildingByCell(twinCell);
  ASSERT_NE(twin, nullptr);

  CardUIView* again = Offering(kind);
  ASSERT_NE(again, nullptr) << kind->Id() << " never offered again";
  // Read before the drag, because a merge must leave this count alone, unlike the bumper placement
  // above, which took it to 1.
  const int upgrades = again->NumberOfUpgrades();
  EXPECT_EQ(DragOnto(*again, *twinCell), (std::vector<int>{kind->Price()}))
      << "a bought building merged";
  EXPECT_EQ(twin->Tier(), 2);
  EXPECT_EQ(again->NumberOfUpgrades(), upgrades) << "a merge buys no card";

  again = Offering(kind);
  ASSERT_NE(again, nullptr);
  const auto movedCell = game.FreeCell();
  ASSERT_NE(movedCell, nullptr);
  // This copy only serves as the piece to move next, so one payment of any amount will do.
  ASSERT_EQ(DragOnto(*again, *movedCell).size(), 1u);
  payments.clear();
  // The drag starts on a board cell instead of a card, so DragOnto does not fit and payments is
  // cleared by hand.
  game.Drag(game.ScreenPoint(*movedCell), game.ScreenPoint(*twinCell));
  EXPECT_EQ(payments, (std::vector<int>{kind->Price()})) << "a placed building moved onto its twin";
  EXPECT_EQ(twin->Tier(), 3);
  EXPECT_EQ(game.buildings->FindBuildingByCell(movedCell), nullptr);

  game.Tap(game.ScreenPoint(Fight(), "Bottom/Offer/Reroll"));
  game.Frames(20);
  CardUIView& offered = Card("BuildingSlot");
  const std::size_t standing = game.buildings->All().size();
  const int offeredUpgrades = offered.NumberOfUpgrades();
  payments.clear();
  // Releases the card 40 units from where it was picked up, still off the board, so there is no
  // cell to build on.
  game.Drag(game.ScreenPoint(offered, "Body"),
            game.ScreenPoint(offered, "Body") + glm::vec2(0.0f, 40.0f));
  EXPECT_TRUE(payments.empty()) << "a building dropped off the board";
  EXPECT_EQ(game.buildings->All().size(), standing);
  EXPECT_EQ(offered.NumberOfUpgrades(), offeredUpgrades) << "the card stays at its price";
}

}  // namespace
}  // namespace zor::ui
