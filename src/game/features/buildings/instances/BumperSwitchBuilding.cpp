/*
 * Flips between two bumper models as units arrive and turns each unit by the table of the one in
 * force. The on flag selects the table and also sets the rotation of the ramp, so changes go
 * through SetBumperSwitchOn to keep both in step.
 */
#include "game/features/buildings/instances/BumperSwitchBuilding.h"

#include "engine/math/Rotation.h"
#include "game/features/buildings/views/BumperSwitchBuildingView.h"
#include "game/features/units/Unit.h"

namespace zor::buildings {

BumperSwitchBuilding::BumperSwitchBuilding(std::shared_ptr<const BuildingSetup> setup,
                                           std::shared_ptr<BuildingModel> model,
                                           engine::Transform& parent,
                                           DeleteCallback onDeleteButtonClicked)
    : Building(std::move(setup), std::move(model), parent, std::move(onDeleteButtonClicked)),
      _view(&ViewAs<BumperSwitchBuildingView>()) {
  // The flag is initialized to true; this call turns it off and also brings the ramp into the
  // matching position.
  SetBumperSwitchOn(false);
}

BumperSwitchBuilding::BumperSwitchBuilding(std::shared_ptr<const BuildingSetup> setup,
                                           BumperSwitchBuildingView& view)
    : Building(std::move(setup), view), _view(&view) {
  SetBumperSwitchOn(false);
}

void BumperSwitchBuilding::SetBumperSwitchOn(bool on) {
  _bumperSwitchOn = on;
  // Without a model the flag is still stored, but there is no rotation to apply.
  if (!Model()) return;
  const glm::vec3& rotation = Model()->BumperSwitchEulerRotation();
  if (BumperSwitchBuildingView* view = _view.Get()) {
    view->UpdateBumperSwitchRampLocalRotation(on ? rotation : -rotation);
  }
}

void BumperSwitchBuilding::HandleUnitHit(units::Unit& unit) {
  if (!Model()) return;
  // The flip comes before the table is chosen: the first ordinary unit turns a new switch on and
  // uses Bumper1. A unit along the excluded direction would find it off and use Bumper2.
  if (!engine::ApproximatelyEqual(unit.Direction(), Model()->DontSwitchUnitDirection())) {
    SetBumperSwitchOn(!_bumperSwitchOn);
  }
  const std::shared_ptr<BuildingModel>& bumper =
      _bumperSwitchOn ? Model()->Bumper1() : Model()->Bumper2();
  const BuildingDirectionChange* row =
      Cell() ? bumper->FindDirectionChange(unit.Direction()) : nullptr;
  if (row != nullptr) {
    unit.HandleBumperHit(row->Next(), *Cell());
  }
  ApplyTierBonuses(unit);
}

}  // namespace zor::buildings
