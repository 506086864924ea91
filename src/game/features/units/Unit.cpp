/*
 * Keeps one unit's health, damage, class, tier and direction, and passes their changes on to a
 * view that may be missing. Methods therefore look the view up when they need it and still update
 * the unit's own numbers without one. Changes the rest of the game must hear of go out through the
 * optional callbacks in the shared setup. Health and damage grow during the wave;
 * HandleFightStarted then fixes the health reached as the maximum for Heal. Timers end the speed
 * boost and the wall pause.
 */
#include "game/features/units/Unit.h"

#include <algorithm>
#include <utility>

#include "engine/math/Rotation.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/core/ZorTimer.h"
#include "game/features/map/SquareCell.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitSetup.h"
#include "game/features/units/UnitView.h"

namespace zor::units {

std::shared_ptr<Unit> Unit::Create(std::shared_ptr<const UnitSetup> setup,
                                   std::shared_ptr<UnitModel> model, const glm::vec3& position,
                                   const glm::quat& rotation, bool isYours,
                                   std::string healthSprite) {
  // The shared pointer must exist before the view, which is given the unit as it is created.
  std::shared_ptr<Unit> unit(new Unit());
  unit->_setup = std::move(setup);
  unit->_speedMultiplier = 1.0f;
  unit->_tier = 1;
  unit->_canMove = true;
  unit->_model = std::move(model);
  unit->_healthSprite = std::move(healthSprite);
  unit->_isYours = isYours;  // the view takes its side's colour as it is made
  unit->_view = UnitView::Create(unit->_model->Prefab(), position, rotation, unit);
  // Gives Position an answer even if no view was made.
  unit->_lastPosition = position;
  unit->_maxHealth = unit->_health = unit->_model->Health();
  unit->_isBase = unit->_model->Class() == UnitClass::WARRIOR;
  unit->_damage = unit->_model->Damage();
  // Comes after the view is created, because SetDirection also turns the view when there is one.
  unit->SetDirection(glm::vec3(1.0f, 0.0f, 0.0f));
  unit->_health = unit->_maxHealth;
  if (UnitView* view = unit->View()) {
    view->UpdateScale(unit->_health);
    view->UpdateTier(unit->_tier);
    view->UpdateScale(unit->_health);
  }
  return unit;
}

const std::string& Unit::Name() const { return _model->Name(); }
UnitClass Unit::Class() const { return _model->Class(); }
const std::vector<UnitClassDamageMultiplier>& Unit::UnitClassDamageMultipliers() const {
  return _model->UnitClassDamageMultipliers();
}
float Unit::AttackRate() const { return _model->AttackRate(); }
float Unit::SqrRange() const { return _model->SqrRange(); }

glm::vec3 Unit::Position() const { return Position(View()); }

// Each read through a view is remembered, so once the view is gone the unit still answers with the
// last place it was seen. The parameter lets a caller that already has the view skip a second
// lookup.
glm::vec3 Unit::Position(const UnitView* view) const {
  if (view != nullptr) _lastPosition = view->Position();
  return _lastPosition;
}

void Unit::SetDirection(const glm::vec3& direction) {
  _direction = direction;
  // LookAt takes a point, not a direction: a view at (2, 0, 3) heading (1, 0, 0) looks at (3, 0,
  // 3).
  if (UnitView* view = View()) view->LookAt(view->Position() + direction);
}

// Each timer role has its own owner key, so a stale pointer to a pooled timer that this unit
// now uses for the other role can never stop it.
void Unit::SetSpeedMultiplier(float value) {
  _speedMultiplier = value;
  // A new boost replaces the running one, whose callbacks would otherwise pull the new value down
  // too early.
  if (_speedUpTimer != nullptr) _speedUpTimer->Stop(&_speedUpTimer);
  // The callbacks share ownership, so the unit outlives its removal from the lists for as long as
  // the timer holds them.
  std::shared_ptr<Unit> self = shared_from_this();
  _speedUpTimer = zor::core::ZorCoroutineRunner::Run(
      &_speedUpTimer, _speedBumpDuration,
      [self](float progress) {
        // Eases from the current value, not the starting one, so calls compound: at progress 0.5,
        // a multiplier of 3 becomes 2, then 1.5 on a second call. The end callback sets exactly 1.
        self->_speedMultiplier +=
            std::clamp(progress, 0.0f, 1.0f) * (1.0f - self->_speedMultiplier);
      },
      [self] { self->_speedMultiplier = 1.0f; });
}

bool Unit::UpdateClass(const std::shared_ptr<UnitModel>& model) {
  // Saved first because UpdateModel clears the flag. A unit can thus leave the base class once;
  // later calls change nothing and return false.
  const bool wasBase = _isBase;
  if (wasBase) UpdateModel(model);
  return wasBase;
}

void Unit::UpdateModel(const std::shared_ptr<UnitModel>& model) {
  _isBase = false;
  _model = model;
  UnitView* oldView = View();
  if (oldView != nullptr) {
    // The new view is built from the old one, so the old one is destroyed only afterwards.
    _view = UnitView::Create(model->Prefab(), *oldView, shared_from_this());
    if (UnitView* view = View()) {
      view->UpdateTier(_tier);
      view->SetRollingAnimation(true);
    }
    oldView->Destroy();
  }
  if (_setup->onClassChanged) _setup->onClassChanged(shared_from_this());
  // The new class adds to what the unit has gathered: 10 health and a model with 15 give 25. The
  // callback above still sees the 10.
  _health += model->Health();
  _damage += model->Damage();
}

bool Unit::UpdateTier(const std::shared_ptr<UnitModel>& model, int tier) {
  // Models are compared by pointer, and a tier only rises: at tier 2, a call with 2 returns false
  // and one with 3 succeeds.
  if (_model != model || _tier >= tier) return false;
  _tier = tier;
  if (UnitView* view = View()) view->UpdateTier(_tier);
  return true;
}

// Puts the unit on the cell's centre line along its new heading, so it doesn't drift off the lane
// with each turn. Moving along x takes the cell's z, and any other direction takes its x. A unit
// at (4.3, 0, 2.8) turned to (1, 0, 0) on a cell at (4, 0, 3) goes to (4.3, 0, 3).
void Unit::AlignOnCell(const glm::vec3& newDirection, const zor::maps::SquareCell& cell) {
  SetDirection(newDirection);
  UnitView* view = View();
  if (view == nullptr) return;
  glm::vec3 position = view->Position();
  const glm::vec3 cellPosition = cell.Position();
  if (engine::ApproximatelyEqual(newDirection, glm::vec3(1.0f, 0.0f, 0.0f)) ||
      engine::ApproximatelyEqual(newDirection, glm::vec3(-1.0f, 0.0f, 0.0f))) {
    position.z = cellPosition.z;
  } else {
    position.x = cellPosition.x;
  }
  view->SetPosition(position);
}

void Unit::HandleBumperHit(const glm::vec3& newDirection, const zor::maps::SquareCell& cell) {
  AlignOnCell(newDirection, cell);
  if (_setup->onBumperHit) _setup->onBumperHit(shared_from_this());
}

void Unit::HandlePresetBumperHit(const glm::vec3& newDirection, const zor::maps::SquareCell& cell) {
  AlignOnCell(newDirection, cell);
  if (_setup->onPresetBumperHit) _setup->onPresetBumperHit(shared_from_this());
}

void Unit::HandleWallHit(const glm::vec3& newDirection) {
  // Without a pause due, the unit turns at once. Otherwise it keeps its old direction until the
  // timer ends, and the flag is cleared so that the next hit doesn't pause again unless it is set
  // anew.
  if (!_shouldPauseWhenHitWall) {
    SetDirection(newDirection);
    return;
  }
  _canMove = false;
  if (_setup->onWallHit) _setup->onWallHit(shared_from_this());
  if (UnitView* view = View()) {
    view->SetRollingAnimation(false);
    view->TriggerWallSlamAnimation();
  }
  _shouldPauseWhenHitWall = false;
  std::shared_ptr<Unit> self = shared_from_this();
  _wallHitTimer = zor::core::ZorCoroutineRunner::Run(&_wallHitTimer, _setup->wallHitPauseDuration,
                                                     {}, [self, newDirection] {
                                                       self->_canMove = true;
                                                       if (UnitView* view = self->View()) {
                                                         view->SetRunningAnimation(true);
                                                         self->SetDirection(newDirection);
                                                       }
                                                     });
}

void Unit::HandleCannonReached() {
  _isCannonReached = true;
  if (UnitView* view = View()) view->SetRollingAnimation(false);
}

void Unit::AddHealth(float value) {
  _health += value;
  if (UnitView* view = View()) view->HandleHealthChanged(_maxHealth, _health);
  if (_setup->onAddedHealth) _setup->onAddedHealth(shared_from_this(), value);
  // Looked up again because the callback ran in between and may have changed the view.
  if (UnitView* view = View()) {
    view->HandleStatIncreased();
    view->UpdateScale(_health);
  }
}

void Unit::AddDamage(float value) {
  _damage += value;
  if (_setup->onAddedDamage) _setup->onAddedDamage(shared_from_this(), value);
  if (UnitView* view = View()) view->HandleStatIncreased();
}

void Unit::Heal(float value) {
  // Capped, though the callback gets the full request: 90 of 100 healed by 30 gives 100 and
  // reports 30.
  _health = std::min(_health + value, _maxHealth);
  if (UnitView* view = View()) view->HandleHealthChanged(_maxHealth, _health);
  if (_setup->onAddedHealth) _setup->onAddedHealth(shared_from_this(), value);
}

// Returns whether the unit survives; 5 health less 8 stops at 0 and gives false. No callback tells
// of the death, so the caller must act on the result.
bool Unit::TakeDamage(float value) {
  _health = std::max(_health - value, 0.0f);
  if (UnitView* view = View()) {
    view->HandleHealthChanged(_maxHealth, _health);
    view->HandleDamageTaken();
  }
  if (_health <= 0.0f) {
    if (UnitView* view = View()) view->SetDeathAnimation(true);
  }
  return _health > 0.0f;
}

void Unit::HandleFightStarted() {
  // Bonuses from the wave become part of the maximum, so the unit enters the fight at full health.
  _maxHealth = _health;
  if (UnitView* view = View()) {
    view->HandleHealthChanged(_health, _health);
    view->RotateCanvasTowardsCamera();
    view->ShowInFight();
  }
  // A pause ending later would switch the running animation back on and turn the unit in its line.
  if (_wallHitTimer != nullptr) _wallHitTimer->Stop(&_wallHitTimer);
}

void Unit::Destroy() {
  if (UnitView* view = View()) {
    // Recorded before the view goes, so Position keeps answering afterwards.
    _lastPosition = view->Position();
    view->Destroy();
  }
}

}  // namespace zor::units
