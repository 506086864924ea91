/*
 * Spins a coin on top of the ordinary building view. Update turns it at the current speed,
 * SpeedUpCoin raises that speed for a while and then hides the coin, and a cooldown value of 0 or
 * below shows it again.
 */
#include "game/features/buildings/views/EconomyBuildingView.h"

#include "engine/math/Rotation.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "game/features/buildings/models/BuildingModel.h"

namespace zor::buildings {

void EconomyBuildingView::Describe(engine::Fields& fields) {
  BuildingView::Describe(fields);
  fields.Field("_model", _model);
  fields.Field("_coin", _coin);
  fields.Field("_defaultCoinRotationSpeed", _defaultCoinRotationSpeed);
  fields.Field("_fastCoinRotationSpeed", _fastCoinRotationSpeed);
  fields.Field("_fastCoinDuration", _fastCoinDuration);
}

void EconomyBuildingView::Update(float deltaTime) {
  if (!_coin) return;
  engine::Transform& coin = _coin->GetTransform();
  // The view's up axis scaled by degrees per second and frame time: upright, at speed 90 and 0.5
  // seconds, this is (0, 45, 0).
  const glm::vec3 degrees = GetTransform().Up() * _coinRotationSpeed * deltaTime;
  coin.SetLocalRotation(coin.LocalRotation() * engine::EulerRotation(degrees));
}

void EconomyBuildingView::Init(DeleteCallback onDeleteButtonClicked, UnitHitCallback onUnitHit) {
  // The current speed is not an authored field, so without this line the coin would stand still
  // until SpeedUpCoin.
  _coinRotationSpeed = _defaultCoinRotationSpeed;
  BuildingView::Init(std::move(onDeleteButtonClicked), std::move(onUnitHit));
}

void EconomyBuildingView::Init(UnitHitCallback onUnitHit) {
  _coinRotationSpeed = _defaultCoinRotationSpeed;
  BuildingView::Init(std::move(onUnitHit));
}

void EconomyBuildingView::SetCooldownSliderValue(float value) {
  BuildingView::SetCooldownSliderValue(value);
  if (value <= 0.0f && _coin) _coin->SetActive(true);
}

void EconomyBuildingView::SpeedUpCoin() {
  _coinRotationSpeed = _fastCoinRotationSpeed;
  engine::Ref<EconomyBuildingView> self(this);
  // The coin hidden at the end returns only with a later SetCooldownSliderValue call of 0 or
  // below, so the cooldown has to outlast _fastCoinDuration.
  core::ZorCoroutineRunner::Run(this, _fastCoinDuration, nullptr, [self] {
    EconomyBuildingView* view = self.Get();
    if (view == nullptr) return;
    if (view->_coin) view->_coin->SetActive(false);
    view->_coinRotationSpeed = view->_defaultCoinRotationSpeed;
  });
}

}  // namespace zor::buildings
