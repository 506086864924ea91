#pragma once

#include "engine/scene/Ref.h"
#include "game/features/buildings/instances/Building.h"

namespace zor::buildings {

class BumperBuildingView;

// Turns every unit that touches it by its model's turning table and adds its tier's bonuses.
class BumperBuilding : public Building {
 public:
  BumperBuilding(std::shared_ptr<const BuildingSetup> setup, std::shared_ptr<BuildingModel> model,
                 engine::Transform& parent, DeleteCallback onDeleteButtonClicked);
  // A bumper view in a map carries no model, so such a bumper is inert.
  BumperBuilding(std::shared_ptr<const BuildingSetup> setup, BumperBuildingView& view);

  void HandleUnitHit(units::Unit& unit) override;

 private:
  engine::Ref<BumperBuildingView> _view;
};

}  // namespace zor::buildings
