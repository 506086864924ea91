/*
 * Destroys the units of both sides and sums a chosen stat over either side, with the single cannon
 * unit handled apart from the lists.
 */
#include "game/features/units/Armies.h"

#include "game/features/units/Unit.h"

namespace zor::units {
namespace {

// Clearing afterwards drops the list's references, so later sums don't count destroyed units.
// Entries must not be null.
void DestroyViews(Armies::UnitList& units) {
  for (const std::shared_ptr<Unit>& unit : units) unit->Destroy();
  units.clear();
}

// Adds in list order onto one running total: float sums depend on their order.
void AddUp(float& total, const Armies::UnitList& units, float (Unit::*stat)() const) {
  for (const std::shared_ptr<Unit>& unit : units) total += (*unit.*stat)();
}

}  // namespace

void Armies::DestroyAll() {
  if (cannonUnit != nullptr) {
    cannonUnit->Destroy();
    cannonUnit = nullptr;
  }
  DestroyViews(cannonUnits);
  DestroyViews(waveUnits);
  DestroyViews(fightUnits);
  DestroyViews(enemyUnits);
}

// The stat is a const getter of Unit passed as a member pointer. The single cannon unit is added
// between the cannon and wave lists, and moving it could change the rounding.
float Armies::SumOverYours(float (Unit::*stat)() const) const {
  float total = 0.0f;
  AddUp(total, cannonUnits, stat);
  if (cannonUnit != nullptr) total += (*cannonUnit.*stat)();
  AddUp(total, waveUnits, stat);
  AddUp(total, fightUnits, stat);
  return total;
}

float Armies::SumOverEnemies(float (Unit::*stat)() const) const {
  float total = 0.0f;
  AddUp(total, enemyUnits, stat);
  return total;
}

}  // namespace zor::units
