#pragma once

#include "engine/scene/Ref.h"
#include "game/features/buildings/instances/Building.h"

namespace zor::buildings {

class PresetBumperBuildingView;

// A bumper that stands in the map from the start; turns units without animating.
class PresetBumperBuilding : public Building {
 public:
  PresetBumperBuilding(std::shared_ptr<const BuildingSetup> setup,
                       std::shared_ptr<BuildingModel> model, PresetBumperBuildingView& view);

  void HandleUnitHit(units::Unit& unit) override;

 private:
  engine::Ref<PresetBumperBuildingView> _view;
};

}  // namespace zor::buildings
