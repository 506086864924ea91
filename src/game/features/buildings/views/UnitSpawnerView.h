#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Component.h"
#include "game/features/buildings/views/IChildTriggerReceiver.h"

namespace zor::buildings {

// A map object that adds one unit to the army per unit that touches it, as long as it has
// charges; it disappears with its last one.
class UnitSpawnerView : public engine::Component, public IChildTriggerReceiver {
 public:
  using HitCallback = std::function<void(UnitSpawnerView& spawner)>;

  // Set by the building service when it loads the map the spawner is on.
  void SetOnHit(HitCallback onHit) { _onHit = std::move(onHit); }

  void Describe(engine::Fields& fields) override;
  void OnChildTriggerEnter(engine::GameObject& other) override;

  [[nodiscard]] int NumberOfUnits() const { return _numberOfUnits; }

 private:
  int _numberOfUnits = 0;
  HitCallback _onHit;
};

}  // namespace zor::buildings
