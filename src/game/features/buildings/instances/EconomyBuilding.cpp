/*
 * Turns a unit's touch into a token payment, limited by the cooldown it shares with the base
 * class; the unit itself is left unchanged.
 */
#include "game/features/buildings/instances/EconomyBuilding.h"

#include "game/features/buildings/views/EconomyBuildingView.h"

namespace zor::buildings {

EconomyBuilding::EconomyBuilding(std::shared_ptr<const BuildingSetup> setup,
                                 std::shared_ptr<BuildingModel> model, engine::Transform& parent,
                                 DeleteCallback onDeleteButtonClicked)
    : Building(std::move(setup), std::move(model), parent, std::move(onDeleteButtonClicked)),
      _view(&ViewAs<EconomyBuildingView>()) {}

EconomyBuilding::EconomyBuilding(std::shared_ptr<const BuildingSetup> setup,
                                 std::shared_ptr<BuildingModel> model, EconomyBuildingView& view)
    : Building(std::move(setup), std::move(model), view), _view(&view) {}

void EconomyBuilding::HandleUnitHit(units::Unit& /*unit*/) {
  if (!Model() || !IsActive()) return;
  if (EconomyBuildingView* view = _view.Get()) view->SpeedUpCoin();
  // The building is already inactive when the listener is told of the payment.
  DeactivateAndCooldown();
  // The callback may be empty; the hit then still animates the coin and costs a cooldown.
  if (OnTokensAdded()) OnTokensAdded()(shared_from_this(), TokensBonus());
}

}  // namespace zor::buildings
