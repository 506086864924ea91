#pragma once

#include <functional>

#include "framework/ui/View.h"
#include "game/features/buildings/views/IChildTriggerReceiver.h"

namespace zor::units {
class Unit;
}

namespace zor::powerups {

// The scene object of a pick-up; told by its child volume's forwarder when something enters.
class PowerUpView : public core::View, public buildings::IChildTriggerReceiver {
 public:
  using UnitHitCallback = std::function<void(units::Unit& unit)>;

  void Init(UnitHitCallback onUnitHit) { _onUnitHit = std::move(onUnitHit); }
  // Anything but a unit is ignored.
  void OnChildTriggerEnter(engine::GameObject& other) override;
  void Destroy();

 private:
  UnitHitCallback _onUnitHit;
};

}  // namespace zor::powerups
