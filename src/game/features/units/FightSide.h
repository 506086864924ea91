#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "game/features/units/UnitClass.h"

namespace zor::units {

class Unit;
class UnitView;

// One side of the fight as a step found it, in arrays the step's searches and its per-unit loop
// walk instead of the units themselves. Entry i is the list's unit i at Take. Valid for one step:
// - positions and views hold, since bodies move only in the physics step and views go only when
//   the scene removes its destroyed objects, after the frame's updates;
// - health is what the fight last wrote: whoever changes a unit's health during the step calls
//   Refresh;
// - the list may lose units after Take (it keeps its order), never gain any; the units it held
//   must stay alive until the next Take.
class FightSide {
 public:
  void Take(const std::vector<std::shared_ptr<Unit>>& units);
  // Reads the unit's health back after the fight healed or hurt it.
  void Refresh(int i);

  [[nodiscard]] int Size() const { return static_cast<int>(_units.size()); }
  [[nodiscard]] Unit& GetUnit(int i) const { return *_units[static_cast<std::size_t>(i)]; }
  // Null when the unit had no view.
  [[nodiscard]] UnitView* View(int i) const { return _views[static_cast<std::size_t>(i)]; }
  [[nodiscard]] const glm::vec3& Position(int i) const {
    return _positions[static_cast<std::size_t>(i)];
  }
  [[nodiscard]] float Health(int i) const { return _health[static_cast<std::size_t>(i)]; }
  [[nodiscard]] bool IsAlive(int i) const { return Health(i) > 0.0f; }
  [[nodiscard]] bool IsAtFullHealth(int i) const {
    return _maxHealth[static_cast<std::size_t>(i)] <= Health(i);
  }
  [[nodiscard]] float SqrRange(int i) const { return _sqrRange[static_cast<std::size_t>(i)]; }
  [[nodiscard]] UnitClass Class(int i) const { return _classes[static_cast<std::size_t>(i)]; }

 private:
  std::vector<Unit*> _units;
  std::vector<UnitView*> _views;
  std::vector<glm::vec3> _positions;
  std::vector<float> _health;
  std::vector<float> _maxHealth;
  std::vector<float> _sqrRange;
  std::vector<UnitClass> _classes;
};

}  // namespace zor::units
