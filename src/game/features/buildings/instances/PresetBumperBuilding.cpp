/*
 * Turns units as a bumper fixed in the map does, through the unit's separate preset handler, and
 * adds the tier bonuses.
 */
#include "game/features/buildings/instances/PresetBumperBuilding.h"

#include "game/features/buildings/views/PresetBumperBuildingView.h"
#include "game/features/units/Unit.h"

namespace zor::buildings {

PresetBumperBuilding::PresetBumperBuilding(std::shared_ptr<const BuildingSetup> setup,
                                           std::shared_ptr<BuildingModel> model,
                                           PresetBumperBuildingView& view)
    : Building(std::move(setup), std::move(model), view), _view(&view) {}

void PresetBumperBuilding::HandleUnitHit(units::Unit& unit) {
  if (!Model()) return;
  const BuildingDirectionChange* row =
      Cell() ? Model()->FindDirectionChange(unit.Direction()) : nullptr;
  // Without a cell or a matching row the unit is not turned, yet it still receives the bonuses
  // below.
  if (row != nullptr) {
    unit.HandlePresetBumperHit(row->Next(), *Cell());
  }
  ApplyTierBonuses(unit);
}

}  // namespace zor::buildings
