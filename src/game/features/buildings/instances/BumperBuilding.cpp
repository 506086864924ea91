/*
 * Turns a unit by the row matching its direction, animates the bumper and adds the tier bonuses.
 */
#include "game/features/buildings/instances/BumperBuilding.h"

#include "game/features/buildings/views/BumperBuildingView.h"
#include "game/features/units/Unit.h"

namespace zor::buildings {

// The base constructor has to finish first, because ViewAs checks the type of the view it created.
BumperBuilding::BumperBuilding(std::shared_ptr<const BuildingSetup> setup,
                               std::shared_ptr<BuildingModel> model, engine::Transform& parent,
                               DeleteCallback onDeleteButtonClicked)
    : Building(std::move(setup), std::move(model), parent, std::move(onDeleteButtonClicked)),
      _view(&ViewAs<BumperBuildingView>()) {}

BumperBuilding::BumperBuilding(std::shared_ptr<const BuildingSetup> setup, BumperBuildingView& view)
    : Building(std::move(setup), view), _view(&view) {}

void BumperBuilding::HandleUnitHit(units::Unit& unit) {
  if (!Model()) return;
  // Without a cell (a pre-placed bumper off the board) there is nothing to align the unit on.
  const BuildingDirectionChange* row =
      Cell() ? Model()->FindDirectionChange(unit.Direction()) : nullptr;
  // The row is found before the unit is turned, so it reflects the direction of arrival.
  if (row != nullptr) unit.HandleBumperHit(row->Next(), *Cell());
  // A hit without a matching row still animates, with the tape flag false, and still earns the
  // bonuses.
  if (BumperBuildingView* view = _view.Get()) view->PlayAnimation(row != nullptr && row->IsTape());
  ApplyTierBonuses(unit);
}

}  // namespace zor::buildings
