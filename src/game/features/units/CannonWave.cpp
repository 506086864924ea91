/*
 * Cycles the player's units between the queue, the cannon and the board while the wave timer runs
 * down. The front unit leaves the queue in Shoot, waits in the in-flight slot until the cannon
 * calls back, and joins the wave list in HandleShot. MoveWaveUnits sends it back through Enqueue
 * once it is marked as having reached the cannon. The queue-reached flag ties the steps together:
 * WalkQueue sets it, the cadence waits for it and HandleShot clears it.
 */
#include "game/features/units/CannonWave.h"

#include <cstddef>

#include "engine/math/Rotation.h"
#include "game/features/map/Cannon.h"
#include "game/features/units/Armies.h"
#include "game/features/units/BattleContext.h"
#include "game/features/units/IUnitService.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitMovement.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/units/UnitView.h"

namespace zor::units {

CannonWave::CannonWave(Armies& armies, const BattleContext& context, IUnitService& events)
    : _armies(armies), _context(context), _events(events) {}

void CannonWave::Start() {
  const float duration = _context.settings->WaveDuration();
  _waveTimer = _previousWaveTimer = duration;
  _events.OnWaveTimerChanged().Invoke(duration - 0.5f);
}

void CannonWave::Tick(float deltaTime, bool isSlowMotionOn) {
  _waveTimer -= deltaTime;
  // Measured from the last report: with ticks of 0.25 the event comes on every fourth one, and
  // 0.99 instead of 1 leaves room for float rounding.
  if (_previousWaveTimer - _waveTimer >= 0.99f) {
    _previousWaveTimer = _waveTimer;
    _events.OnWaveTimerChanged().Invoke(_waveTimer - 0.5f);
  }
  // Walking first lets a unit that arrives at the front slot be shot in the same tick. One that
  // MoveWaveUnits sends back to the queue starts walking on the next tick.
  WalkQueue(deltaTime);
  MoveWaveUnits(deltaTime, isSlowMotionOn);
  RunCannonCadence(deltaTime);
}

void CannonWave::Enqueue(const std::shared_ptr<Unit>& unit, bool instantReposition) {
  if (const maps::Cannon* cannon = _context.Cannon()) {
    // The size before the push is the unit's own index, 0 for an empty queue, so the push must
    // stay last.
    unit->SetTargetPosition(
        cannon->GetQueuePositionAt(static_cast<int>(_armies.cannonUnits.size())));
  }
  unit->SetSpeedMultiplier(1.0f);
  if (instantReposition) {
    if (UnitView* view = unit->View()) view->SetPosition(unit->TargetPosition());
  }
  _armies.cannonUnits.push_back(unit);
}

void CannonWave::WalkQueue(float deltaTime) {
  const UnitServiceSettings& settings = *_context.settings;
  const maps::Cannon* cannon = _context.Cannon();
  for (std::size_t i = 0; i < _armies.cannonUnits.size(); ++i) {
    Unit& unit = *_armies.cannonUnits[i];
    if (unit.QueuePositionReached()) continue;
    UnitView* view = unit.View();
    if (view == nullptr) continue;
    const glm::vec3 position = view->Position();
    const glm::vec3 toSlot = unit.TargetPosition() - position;
    // The setting is compared with a squared distance: 0.04 accepts a unit within 0.2 of its slot.
    if (SquaredLength(toSlot) < settings.QueueMaxOffset()) {
      if (cannon != nullptr) {
        view->SetRotation(engine::EulerRotation(cannon->GetQueueRotationAt(static_cast<int>(i))));
      }
      view->SetRunningAnimation(false);
      unit.SetQueuePositionReached(true);
    } else {
      const glm::vec3 step = LimitStep(UnitVector(toSlot) * (unit.Speed() * deltaTime),
                                       settings.MaxPerFramePositionDelta());
      view->LookAt(position + step);
      view->SetPosition(position + step);
    }
  }
}

void CannonWave::MoveWaveUnits(float deltaTime, bool isSlowMotionOn) {
  const UnitServiceSettings& settings = *_context.settings;
  Armies::UnitList& waveUnits = _armies.waveUnits;
  // Backwards, because erasing a returning unit shifts only those already visited. If units 2 and
  // 5 return in one tick, 5 is queued ahead of 2.
  for (std::size_t i = waveUnits.size(); i-- > 0;) {
    Unit& unit = *waveUnits[i];
    if (!unit.CanMove()) continue;
    if (unit.IsCannonReached()) {
      // Held past the erase, which drops the list's share.
      const std::shared_ptr<Unit> queued = waveUnits[i];
      waveUnits.erase(waveUnits.begin() + static_cast<std::ptrdiff_t>(i));
      Enqueue(queued, false);
      continue;
    }
    UnitView* view = unit.View();
    if (view == nullptr) continue;
    glm::vec3 step = unit.Direction() * (unit.Speed() * deltaTime);
    if (isSlowMotionOn) step *= settings.SlowMotionSpeedMultiplier();
    step = LimitStep(step, settings.MaxPerFramePositionDelta());
    view->SetPosition(view->Position() + step);
  }
}

void CannonWave::RunCannonCadence(float deltaTime) {
  if (_armies.cannonUnits.empty()) return;
  // The tick that uses up the delay does not shoot. With a spawn time of 0.5 and ticks of 0.2 the
  // timer goes 0.3, 0.1, -0.1, and the next shot comes on the fourth tick.
  if (_cannonTimer > 0.0f) {
    _cannonTimer -= deltaTime;
  } else if (_armies.cannonUnits.front()->QueuePositionReached()) {
    _cannonTimer = _context.settings->SpawnTime();
    Shoot();
  }
}

void CannonWave::Shoot() {
  _armies.cannonUnit = _armies.cannonUnits.front();
  _armies.cannonUnits.erase(_armies.cannonUnits.begin());
  _events.OnCannonShoot().Invoke();
  // The callback holds a bare `this`, so this object must outlive a pending shot.
  if (maps::Cannon* cannon = _context.Cannon()) cannon->Fire([this] { HandleShot(); });
}

void CannonWave::HandleShot() {
  // Gather empties the slot at the wave's end; a callback after that must not add the unit to the
  // wave list a second time.
  if (_armies.cannonUnit == nullptr) return;
  const std::shared_ptr<Unit> unit = _armies.cannonUnit;
  // Cleared before the unit is next moved, or MoveWaveUnits would send it straight back to the
  // queue.
  unit->SetIsCannonReached(false);
  unit->SetQueuePositionReached(false);
  _armies.waveUnits.push_back(unit);
  if (UnitView* view = unit->View()) view->SetRollingAnimation(true);
  const maps::Cannon* cannon = _context.Cannon();
  for (std::size_t i = 0; i < _armies.cannonUnits.size(); ++i) {
    Unit& queued = *_armies.cannonUnits[i];
    if (cannon != nullptr)
      queued.SetTargetPosition(cannon->GetQueuePositionAt(static_cast<int>(i)));
    // Each unit left has moved up one index, and clearing the flag makes WalkQueue take it to its
    // new slot.
    queued.SetQueuePositionReached(false);
  }
  unit->SetShouldPauseWhenHitWall(true);
  if (cannon != nullptr) {
    unit->SetDirection(cannon->FireDirection());
    if (UnitView* view = unit->View()) view->SetPosition(cannon->FirePosition());
  }
  unit->SetSpeedMultiplier(_context.settings->CannonSpeedMultiplier());
  _armies.cannonUnit = nullptr;
}

void CannonWave::Gather() {
  for (const std::shared_ptr<Unit>& unit : _armies.cannonUnits) _armies.waveUnits.push_back(unit);
  _armies.cannonUnits.clear();
  if (_armies.cannonUnit != nullptr) {
    _armies.waveUnits.push_back(_armies.cannonUnit);
    if (maps::Cannon* cannon = _context.Cannon()) cannon->Stop();
    _armies.cannonUnit = nullptr;
  }
}

}  // namespace zor::units
