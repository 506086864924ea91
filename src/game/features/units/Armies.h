#pragma once

#include <memory>
#include <vector>

namespace zor::units {

class Unit;

// Where both armies of a match stand; the unit service's phases move units between the lists.
// Every player's unit is in exactly one of the queue, the shot in flight, the wave list or the
// fight list, except units spawned during the walk or the fight, which join nothing.
struct Armies {
  using UnitList = std::vector<std::shared_ptr<Unit>>;

  // Destroys every unit's view and empties the lists.
  void DestroyAll();
  // The stat summed over the player's units in all four places.
  [[nodiscard]] float SumOverYours(float (Unit::*stat)() const) const;
  [[nodiscard]] float SumOverEnemies(float (Unit::*stat)() const) const;

  // A queue, front first, kept in a vector: a deque used as a queue allocates as it turns over.
  UnitList cannonUnits;
  std::shared_ptr<Unit> cannonUnit;
  // On the board during the wave, then walking to the line-up.
  UnitList waveUnits;
  UnitList fightUnits;
  UnitList enemyUnits;
};

}  // namespace zor::units
