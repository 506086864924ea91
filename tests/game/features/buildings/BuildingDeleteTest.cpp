#include <gtest/gtest.h>

#include <memory>

#include "game/features/buildings/IBuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/views/BuildingView.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/installers/FreshSessionTest.h"
#include "support/MatchDriver.h"
#include "support/TempDataFolder.h"

namespace zor::ui {
namespace {

class BuildingDeleteTest : public PlayedMatchTest {};

// A tap on a placed building shows its delete button; a tap on the button deletes it. The
// press on the button must not also pick the building up from the board, or the cell stays
// taken for the rest of the match.
TEST_F(BuildingDeleteTest, ADeletedBuildingsCellTakesTheNextBuilding) {
  MatchDriver game(7);
  FightUIView& fight = *game.hud->GetFightUIView();
  ASSERT_TRUE(game.StartMatch());
  game.Frames(30);

  const auto card = [&](int slot) {
    return game.ScreenPoint(fight, "Bottom/Offer/BumperSlot" + std::to_string(slot) + "/Card/Body");
  };
  const std::shared_ptr<maps::SquareCell> cell = game.FreeCell();
  ASSERT_NE(cell, nullptr);
  const std::size_t standing = game.buildings->All().size();
  game.Drag(card(1), game.ScreenPoint(*cell));
  const std::shared_ptr<buildings::Building> placed = game.buildings->FindBuildingByCell(cell);
  ASSERT_NE(placed, nullptr);

  game.Tap(game.ScreenPoint(*cell));
  engine::GameObject& deleteButton =
      placed->View()->GetTransform().Find("Canvas/DeleteButton")->GetGameObject();
  ASSERT_TRUE(deleteButton.ActiveInHierarchy()) << "a tap on the building shows its delete button";
  game.Tap(game.ScreenPoint(deleteButton));
  game.Frame();
  EXPECT_EQ(game.buildings->FindBuildingByCell(cell), nullptr);
  EXPECT_EQ(game.buildings->All().size(), standing);
  EXPECT_TRUE(cell->View()->IsBuildable()) << "the deleted building's cell is free again";

  game.Drag(card(2), game.ScreenPoint(*cell));
  const std::shared_ptr<buildings::Building> next = game.buildings->FindBuildingByCell(cell);
  ASSERT_NE(next, nullptr) << "the next bumper stands on the freed cell";
  EXPECT_NE(next, placed);
  EXPECT_EQ(game.buildings->All().size(), standing + 1);
}

}  // namespace
}  // namespace zor::ui
