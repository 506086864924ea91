#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "game/features/powerups/PowerUpType.h"

namespace engine {
class Transform;
}
namespace zor::maps {
class SquareCell;
}
namespace zor::units {
class Unit;
}

namespace zor::powerups {

class PowerUpModel;
class PowerUpView;

// One pick-up on the board; everything is fixed at creation.
class PowerUp {
 public:
  using UnitHitCallback = std::function<void(units::Unit& unit, PowerUp& powerUp)>;

  // Makes the view from the model's template on the cell, unrotated, under `parent`. Throws
  // std::runtime_error when the template carries no PowerUpView on its root.
  PowerUp(const PowerUpModel& model, std::shared_ptr<maps::SquareCell> cell,
          engine::Transform& parent, UnitHitCallback onUnitHit);
  PowerUp(const PowerUp&) = delete;
  PowerUp& operator=(const PowerUp&) = delete;

  [[nodiscard]] PowerUpView* View() const { return _view.Get(); }
  [[nodiscard]] PowerUpType Type() const { return _type; }
  [[nodiscard]] const std::shared_ptr<maps::SquareCell>& Cell() const { return _cell; }

 private:
  engine::Ref<PowerUpView> _view;
  PowerUpType _type;
  std::shared_ptr<maps::SquareCell> _cell;
};

}  // namespace zor::powerups
