#pragma once

#include "engine/scene/Ref.h"
#include "game/features/buildings/instances/Building.h"

namespace zor::buildings {

class BumperSwitchBuildingView;

// Flips on every unit (except one arriving along the model's DontSwitchUnitDirection), then
// turns it by Bumper1's table while on or Bumper2's while off. Starts off.
class BumperSwitchBuilding : public Building {
 public:
  BumperSwitchBuilding(std::shared_ptr<const BuildingSetup> setup,
                       std::shared_ptr<BuildingModel> model, engine::Transform& parent,
                       DeleteCallback onDeleteButtonClicked);
  // A switch view in a map carries no model, so such a switch is inert.
  BumperSwitchBuilding(std::shared_ptr<const BuildingSetup> setup, BumperSwitchBuildingView& view);

  [[nodiscard]] bool BumperSwitchOn() const { return _bumperSwitchOn; }
  // Also turns the ramp: the model's rotation while on, its negation while off.
  void SetBumperSwitchOn(bool on);

  void HandleUnitHit(units::Unit& unit) override;

 private:
  engine::Ref<BumperSwitchBuildingView> _view;
  bool _bumperSwitchOn = true;
};

}  // namespace zor::buildings
