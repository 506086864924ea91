#include "game/features/units/Fight.h"

#include <algorithm>
#include <cstddef>
#include <glm/glm.hpp>

#include "engine/math/Rotation.h"
#include "game/features/units/BattleContext.h"
#include "game/features/units/IUnitService.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitMovement.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/units/UnitView.h"

namespace zor::units {
namespace {

const glm::vec3 kWorldUp(0.0f, 1.0f, 0.0f);

}  // namespace

Fight::Fight(Armies& armies, const BattleContext& context, IUnitService& events)
    : _armies(armies), _context(context), _events(events) {}

void Fight::Start() {
  for (const std::shared_ptr<Unit>& unit : _armies.enemyUnits) {
    if (UnitView* view = unit->View()) view->SetRigidbodyPositionLocked(false);
  }
  for (const std::shared_ptr<Unit>& unit : _armies.fightUnits) {
    if (UnitView* view = unit->View()) view->SetRigidbodyPositionLocked(false);
  }
  _fightTime = 0.0f;
}

Fight::Outcome Fight::Step(float deltaTime) {
  // Priests that heal faster than the other side hurts would hold a fight forever; past the
  // limit the player, who has not cleared the arena, loses the round.
  _fightTime += deltaTime;
  if (_fightTime >= _context.settings->MaxFightDuration()) {
    for (const std::shared_ptr<Unit>& unit : _armies.fightUnits) unit->Destroy();
    return Outcome::kLost;
  }
  // Bodies move only in the physics step, so one snapshot of each side serves both turns.
  _fallenThisStep.clear();
  _fightUnitsIndex.Build(_armies.fightUnits);
  _enemyUnitsIndex.Build(_armies.enemyUnits);
  const Outcome outcome =
      OneTeamTick(_armies.fightUnits, _fightUnitsIndex, _enemyUnitsIndex, deltaTime);
  if (outcome != Outcome::kGoingOn) return outcome;
  return OneTeamTick(_armies.enemyUnits, _enemyUnitsIndex, _fightUnitsIndex, deltaTime);
}

void Fight::End(bool youWon) {
  for (const std::shared_ptr<Unit>& unit : youWon ? _armies.fightUnits : _armies.enemyUnits)
    unit->Destroy();
  _armies.fightUnits.clear();
  _armies.enemyUnits.clear();
  _fallenThisStep.clear();
}

Fight::Outcome Fight::OneTeamTick(Armies::UnitList& units, const FightIndex& unitsIndex,
                                  const FightIndex& enemiesIndex, float deltaTime) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::shared_ptr<Unit> unit = units[i];
    if (unit->Health() <= 0.0f) continue;
    const bool heals = unit->Class() == UnitClass::PRIEST;
    Unit* const found =
        heals ? unitsIndex.FindTarget(*unit, false) : enemiesIndex.FindTarget(*unit, true);
    UnitView* view = unit->View();
    if (unit->AttackTimer() > 0.0f) {
      unit->SetAttackTimer(unit->AttackTimer() - deltaTime);
      if (found != nullptr) continue;
      if (view != nullptr) {
        view->SetAttackingAnimation(false);
        MoveInFight(*unit, *view, enemiesIndex, deltaTime);
      }
      continue;
    }
    if (found == nullptr) {
      if (view != nullptr) {
        view->SetAttackingAnimation(false);
        MoveInFight(*unit, *view, enemiesIndex, deltaTime);
      }
      continue;
    }
    const std::shared_ptr<Unit> target = found->shared_from_this();
    unit->SetAttackTimer(unit->AttackRate());
    if (heals) {
      target->Heal(unit->Damage());
    } else {
      _events.OnUnitAttacked().Invoke(target);
      if (!target->TakeDamage(unit->Damage() * DamageMultiplier(*unit, *target))) {
        // The last of its side: the round is over and the rest of this side does not act.
        if (const Outcome outcome = Fall(target); outcome != Outcome::kGoingOn) return outcome;
      }
    }
    if ((view = unit->View()) != nullptr) {
      view->SetRunningAnimation(false);
      view->SetAttackingAnimation(true);
      view->StopMoving();
      view->LookAt(target->Position());
    }
  }
  for (const std::shared_ptr<Unit>& unit : units) {
    if (unit->Health() <= 0.0f) continue;
    if (UnitView* view = unit->View()) view->RotateCanvasTowardsCamera();
  }
  return Outcome::kGoingOn;
}

void Fight::MoveInFight(const Unit& unit, UnitView& view, const FightIndex& enemiesIndex,
                        float deltaTime) {
  const UnitServiceSettings& settings = *_context.settings;
  const glm::vec3 position = unit.Position();
  const glm::vec3 best = enemiesIndex.FindMovementPoint(position, settings.FightMovementVectors());
  const glm::vec3 direction = best - position;
  if (SquaredLength(direction) < 1e-10f) {
    view.SetRunningAnimation(false);
    return;
  }
  view.SetRunningAnimation(true);
  view.SetRotation(engine::RotateTowards(view.Rotation(), engine::LookRotation(direction, kWorldUp),
                                         settings.FightRotationSpeed() * deltaTime));
  const glm::vec3 step = UnitVector(direction) * (deltaTime * settings.UnitSpeedInFight());
  if (SquaredLength(direction) > SquaredLength(step)) view.Move(step);
}

float Fight::DamageMultiplier(const Unit& attacker, const Unit& target) {
  for (const UnitClassDamageMultiplier& entry : attacker.UnitClassDamageMultipliers()) {
    if (entry.GetUnitClass() == target.Class()) return entry.DamageMultiplier();
  }
  return 1.0f;
}

Fight::Outcome Fight::Fall(const std::shared_ptr<Unit>& unit) {
  Armies::UnitList& side = unit->IsYours() ? _armies.fightUnits : _armies.enemyUnits;
  _events.OnUnitDied().Invoke(unit);
  const auto it = std::find(side.begin(), side.end(), unit);
  if (it != side.end()) {
    _fallenThisStep.push_back(*it);
    side.erase(it);
  }
  if (!side.empty()) return Outcome::kGoingOn;
  return unit->IsYours() ? Outcome::kLost : Outcome::kWon;
}

}  // namespace zor::units
