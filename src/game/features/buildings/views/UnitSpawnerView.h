#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/features/buildings/views/IChildTriggerReceiver.h"

namespace zor::buildings {

// A map object that adds one unit to the army per unit that touches it, as long as it has
// charges; it disappears with its last one.
class UnitSpawnerView : public engine::Component, public IChildTriggerReceiver {
 public:
  // Set by the building service; one handler for every spawner.
  static inline std::function<void(UnitSpawnerView& spawner)> OnHit;
  static void ResetForTests() { OnHit = nullptr; }

  void Describe(engine::Fields& fields) override;
  void OnChildTriggerEnter(engine::GameObject& other) override;

  [[nodiscard]] int NumberOfUnits() const { return _numberOfUnits; }

 private:
  int _numberOfUnits = 0;
};

}  // namespace zor::buildings
