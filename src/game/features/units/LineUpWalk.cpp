/*
 * Moves the wave list's units in two legs, first to a shared exit point and then to a place in the
 * line of ranged or of other units, and hands each one to the fight list on arrival. Start has to
 * run before Tick, which only follows the targets set there. A unit's current target tells which
 * leg it is on.
 */
#include "game/features/units/LineUpWalk.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "engine/math/Rotation.h"
#include "game/features/units/Armies.h"
#include "game/features/units/BattleContext.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitMovement.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/units/UnitView.h"

namespace zor::units {
namespace {

// A walking unit has arrived when its squared distance to its target is below this.
constexpr float kArrivalSqrDistance = 0.1f;

}  // namespace

LineUpWalk::LineUpWalk(Armies& armies, const BattleContext& context)
    : _armies(armies), _context(context) {}

void LineUpWalk::Start() {
  const glm::vec3 exitPoint = _context.UnitsExitPoint();
  int archers = 0;
  int others = 0;
  for (const std::shared_ptr<Unit>& unit : _armies.waveUnits) {
    if (UnitView* view = unit->View()) view->SetRigidbodyPositionLocked(true);
    unit->SetTargetPosition(exitPoint);
    // Each line counts from 0 on its own: warrior, archer, warrior get 0, 0, 1.
    unit->SetFightIndex(unit->IsRanged() ? archers++ : others++);
  }
}

bool LineUpWalk::Tick(float deltaTime) {
  const UnitServiceSettings& settings = *_context.settings;
  const glm::vec3 exitPoint = _context.UnitsExitPoint();
  Armies::UnitList& walkers = _armies.waveUnits;
  // Walks backwards so that erasing entry i shifts only units already handled in this tick.
  for (std::size_t i = walkers.size(); i-- > 0;) {
    Unit* unit = walkers[i].get();
    UnitView* view = unit->View();
    const glm::vec3 position = unit->Position();
    const glm::vec3 toTarget = unit->TargetPosition() - position;
    if (SquaredLength(toTarget) >= kArrivalSqrDistance) {
      const glm::vec3 step =
          LimitStep(UnitVector(toTarget) * settings.UnitSpeedWhenExiting() * deltaTime,
                    settings.MaxPerFramePositionDelta());
      if (view != nullptr) {
        view->LookAt(position + step);
        view->SetPosition(position + step);
      }
      continue;
    }
    if (view != nullptr) view->SetPosition(unit->TargetPosition());
    // At the exit a unit only gets its new target; it starts towards it in the next tick.
    if (engine::ApproximatelyEqual(unit->TargetPosition(), exitPoint)) {
      unit->SetTargetPosition(_context.LineUpPoint(*unit, CountInLine(unit->IsRanged())));
    } else {
      if (view != nullptr) view->SetRunningAnimation(false);
      _armies.fightUnits.push_back(walkers[i]);
      walkers.erase(walkers.begin() + static_cast<std::ptrdiff_t>(i));
      unit->HandleFightStarted();  // the fight list holds it now
    }
  }
  return walkers.empty();
}

// Adding both lists keeps a line's count steady while its units pass from one to the other, so
// early and late arrivals at the exit are given the same line length.
int LineUpWalk::CountInLine(bool ranged) const {
  const auto sameLine = [ranged](const std::shared_ptr<Unit>& other) {
    return other->IsRanged() == ranged;
  };
  return static_cast<int>(
      std::count_if(_armies.fightUnits.begin(), _armies.fightUnits.end(), sameLine) +
      std::count_if(_armies.waveUnits.begin(), _armies.waveUnits.end(), sameLine));
}

}  // namespace zor::units
