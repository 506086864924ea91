#include "game/features/units/FightSide.h"

#include "game/features/units/Unit.h"

namespace zor::units {

void FightSide::Take(const std::vector<std::shared_ptr<Unit>>& units) {
  const std::size_t count = units.size();
  _units.resize(count);
  _views.resize(count);
  _positions.resize(count);
  _health.resize(count);
  _maxHealth.resize(count);
  _sqrRange.resize(count);
  _classes.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    Unit& unit = *units[i];
    _units[i] = &unit;
    _views[i] = unit.View();
    _health[i] = unit.Health();
    // The step never asks the fallen where they are: asking records it as their last position.
    _positions[i] = _health[i] > 0.0f ? unit.Position(_views[i]) : glm::vec3(0.0f);
    _maxHealth[i] = unit.MaxHealth();
    _sqrRange[i] = unit.SqrRange();
    _classes[i] = unit.Class();
  }
}

void FightSide::Refresh(int i) {
  _health[static_cast<std::size_t>(i)] = _units[static_cast<std::size_t>(i)]->Health();
}

}  // namespace zor::units
