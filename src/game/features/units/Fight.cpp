/*
 * Plays the fight in steps, each on a fresh snapshot of both lists with a search index over each.
 * The player's turn runs first and the enemy's follows on the same snapshots, so an enemy that
 * falls in the first turn does not strike back. Damage and healing go to the units themselves and
 * are then refreshed in the snapshot, while Fall takes the dead out of the real lists and decides
 * the outcome. Start must come before the first step, as it resets the clock.
 */
#include "game/features/units/Fight.h"

#include <algorithm>
#include <cstddef>
#include <glm/glm.hpp>

#include "game/features/units/BattleContext.h"
#include "game/features/units/IUnitService.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitMovement.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/units/UnitView.h"

namespace zor::units {

Fight::Fight(Armies& armies, const BattleContext& context, IUnitService& events)
    : _armies(armies), _context(context), _events(events) {}

void Fight::Start() {
  // EnemyArmyBuilder locked these bodies to hold them on their line.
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
    // End destroys only the enemy's units after a loss. In a loss by deaths the fight list is
    // already empty, but here the survivors have to be destroyed first.
    for (const std::shared_ptr<Unit>& unit : _armies.fightUnits) unit->Destroy();
    return Outcome::kLost;
  }
  // Bodies move only in the physics step, so one snapshot of each side serves both turns.
  _fallenThisStep.clear();
  _fightSide.Take(_armies.fightUnits);
  _enemySide.Take(_armies.enemyUnits);
  const std::vector<glm::vec3>& moves = _context.settings->FightMovementVectors();
  // An index copies positions and keeps a pointer to its snapshot, so it is built after Take. Both
  // are needed before the first turn, because priests search their own side.
  _fightUnitsIndex.Build(_fightSide, moves);
  _enemyUnitsIndex.Build(_enemySide, moves);
  const Outcome outcome =
      OneTeamTick(_fightSide, _fightUnitsIndex, _enemySide, _enemyUnitsIndex, deltaTime);
  if (outcome != Outcome::kGoingOn) return outcome;
  return OneTeamTick(_enemySide, _enemyUnitsIndex, _fightSide, _fightUnitsIndex, deltaTime);
}

void Fight::End(bool youWon) {
  for (const std::shared_ptr<Unit>& unit : youWon ? _armies.fightUnits : _armies.enemyUnits)
    unit->Destroy();
  _armies.fightUnits.clear();
  _armies.enemyUnits.clear();
  _fallenThisStep.clear();
}

// The side's list lost only units that fell, in its order, so walking the snapshot's living
// units walks the list.
Fight::Outcome Fight::OneTeamTick(FightSide& side, const FightIndex& sideIndex, FightSide& enemies,
                                  const FightIndex& enemiesIndex, float deltaTime) {
  for (int i = 0; i < side.Size(); ++i) {
    if (!side.IsAlive(i)) continue;
    Unit& unit = side.GetUnit(i);
    const glm::vec3& position = side.Position(i);
    const bool heals = side.Class(i) == UnitClass::PRIEST;
    // A priest passes its own index to leave itself out and skips allies at full health. An
    // attacker passes -1, which matches no entry.
    const int found = heals ? sideIndex.FindTarget(position, side.SqrRange(i), i, false)
                            : enemiesIndex.FindTarget(position, side.SqrRange(i), -1, true);
    UnitView* const view = side.View(i);
    // A cooling unit holds its place while a target is in reach and otherwise keeps walking. The
    // step that brings the timer to zero or below does not attack; the next one can.
    if (unit.AttackTimer() > 0.0f) {
      unit.SetAttackTimer(unit.AttackTimer() - deltaTime);
      if (found >= 0) continue;
      if (view != nullptr) {
        view->SetAttackingAnimation(false);
        MoveInFight(position, *view, enemiesIndex, deltaTime);
      }
      continue;
    }
    if (found < 0) {
      if (view != nullptr) {
        view->SetAttackingAnimation(false);
        // A priest with nobody to heal also walks towards the enemy, not towards a wounded ally
        // out of its reach.
        MoveInFight(position, *view, enemiesIndex, deltaTime);
      }
      continue;
    }
    FightSide& targets = heals ? side : enemies;
    // Held through the handlers the attack raises.
    const std::shared_ptr<Unit> target = targets.GetUnit(found).shared_from_this();
    // The rate is used as a delay, so a larger value means slower attacks.
    unit.SetAttackTimer(unit.AttackRate());
    if (heals) {
      target->Heal(unit.Damage());
      targets.Refresh(found);
    } else {
      _events.OnUnitAttacked().Invoke(target);
      const bool survived = target->TakeDamage(unit.Damage() * DamageMultiplier(unit, *target));
      // Later searches in this step read life and health from the snapshot, so it must learn of
      // the hit before the next unit chooses.
      targets.Refresh(found);
      // The last of its side: the round is over and the rest of this side does not act.
      if (!survived) {
        if (const Outcome outcome = Fall(target); outcome != Outcome::kGoingOn) return outcome;
      }
    }
    if (view != nullptr) {
      view->SetRunningAnimation(false);
      view->SetAttackingAnimation(true);
      view->StopMoving();
      view->LookAt(targets.Position(found));
    }
  }
  for (int i = 0; i < side.Size(); ++i) {
    if (!side.IsAlive(i)) continue;
    if (UnitView* view = side.View(i)) view->RotateCanvasTowardsCamera();
  }
  return Outcome::kGoingOn;
}

void Fight::MoveInFight(const glm::vec3& position, UnitView& view, const FightIndex& enemiesIndex,
                        float deltaTime) {
  const UnitServiceSettings& settings = *_context.settings;
  // The answer is the unit's position plus one of the configured movement vectors, the one ending
  // nearest to a living enemy. Units therefore walk along those fixed directions, not straight at
  // an enemy.
  const glm::vec3 best = enemiesIndex.FindMovementPoint(position);
  const glm::vec3 direction = best - position;
  if (SquaredLength(direction) < 1e-10f) {
    view.SetRunningAnimation(false);
    return;
  }
  view.SetRunningAnimation(true);
  view.TurnTowards(direction, settings.FightRotationSpeed() * deltaTime);
  const glm::vec3 step = UnitVector(direction) * (deltaTime * settings.UnitSpeedInFight());
  // A step that would reach or pass the chosen point is dropped. At speed 3 and a step time of
  // 0.02, a movement vector must be longer than 0.06 to move the unit at all.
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
  // Listeners hear of the death while the unit is still in its list; the search follows, so it
  // works on the list as they left it.
  _events.OnUnitDied().Invoke(unit);
  const auto it = std::find(side.begin(), side.end(), unit);
  if (it != side.end()) {
    _fallenThisStep.push_back(*it);
    // Erased in place to keep the order: targets are chosen by lowest list index, so swapping in
    // the last unit would change who is attacked first.
    side.erase(it);
  }
  if (!side.empty()) return Outcome::kGoingOn;
  return unit->IsYours() ? Outcome::kLost : Outcome::kWon;
}

}  // namespace zor::units
