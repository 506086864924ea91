#pragma once

#include <memory>

#include "game/features/buildings/views/BuildingView.h"

namespace zor::buildings {

class BuildingModel;

// An economy building's view: its coin spins slowly, fast for a moment after a touch, then
// disappears until the cooldown bar has run out.
class EconomyBuildingView : public BuildingView {
 public:
  void Describe(engine::Fields& fields) override;
  void Update(float deltaTime) override;

  void Init(DeleteCallback onDeleteButtonClicked, UnitHitCallback onUnitHit) override;
  void Init(UnitHitCallback onUnitHit) override;
  // Also brings the coin back once the bar is at 0 or below.
  void SetCooldownSliderValue(float value) override;
  void SpeedUpCoin();

  // Authored on pre-placed economy buildings.
  [[nodiscard]] const std::shared_ptr<BuildingModel>& Model() const { return _model; }
  [[nodiscard]] float CoinRotationSpeed() const { return _coinRotationSpeed; }

 private:
  std::shared_ptr<BuildingModel> _model;
  engine::Ref<engine::GameObject> _coin;
  float _defaultCoinRotationSpeed = 0.0f;
  float _fastCoinRotationSpeed = 0.0f;
  float _fastCoinDuration = 0.0f;
  float _coinRotationSpeed = 0.0f;
};

}  // namespace zor::buildings
