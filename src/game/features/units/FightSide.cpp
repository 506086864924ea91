#include "game/features/units/FightSide.h"

#include "game/features/units/Unit.h"

namespace zor::units {

void FightSide::Take(const std::vector<std::shared_ptr<Unit>>& units) {
  _units.clear();
  _views.clear();
  _positions.clear();
  _health.clear();
  _maxHealth.clear();
  _sqrRange.clear();
  _classes.clear();
  for (const std::shared_ptr<Unit>& shared : units) {
    Unit& unit = *shared;
    _units.push_back(&unit);
    _views.push_back(unit.View());
    // The step never asks the fallen where they are: asking records it as their last position.
    _positions.push_back(unit.IsAlive() ? unit.Position() : glm::vec3(0.0f));
    _health.push_back(unit.Health());
    _maxHealth.push_back(unit.MaxHealth());
    _sqrRange.push_back(unit.SqrRange());
    _classes.push_back(unit.Class());
  }
}

void FightSide::Refresh(int i) {
  _health[static_cast<std::size_t>(i)] = _units[static_cast<std::size_t>(i)]->Health();
}

}  // namespace zor::units
