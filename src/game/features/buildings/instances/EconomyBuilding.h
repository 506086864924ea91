#pragma once

#include "engine/scene/Ref.h"
#include "game/features/buildings/instances/Building.h"

namespace zor::buildings {

class EconomyBuildingView;

// Pays its tier's tokens when a unit touches it, then cools down.
class EconomyBuilding : public Building {
 public:
  EconomyBuilding(std::shared_ptr<const BuildingSetup> setup, std::shared_ptr<BuildingModel> model,
                  engine::Transform& parent, DeleteCallback onDeleteButtonClicked);
  // Pre-placed: the model is the view's; an empty one leaves the building inert.
  EconomyBuilding(std::shared_ptr<const BuildingSetup> setup, std::shared_ptr<BuildingModel> model,
                  EconomyBuildingView& view);

  [[nodiscard]] int TokensBonus() const { return CurrentBuildingTierBonuses().TokensBonus(); }

  void HandleUnitHit(units::Unit& unit) override;

 private:
  engine::Ref<EconomyBuildingView> _view;
};

}  // namespace zor::buildings
