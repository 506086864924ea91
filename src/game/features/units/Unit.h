#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/features/units/UnitClass.h"
#include "game/features/units/UnitClassDamageMultiplier.h"

namespace zor::core {
class ZorTimer;
}
namespace zor::maps {
class SquareCell;
}

namespace zor::units {

class UnitModel;
class UnitView;
struct UnitSetup;

// One soldier of either army. The unit service holds it in one of its lists; the unit owns
// its view (a scene object it creates, replaces and destroys). Timers and the view keep the
// unit alive through shared pointers, so a late timer still finds it and then checks View().
class Unit : public std::enable_shared_from_this<Unit> {
 public:
  // A unit at full health, tier 1, heading +x, with a view made from the model's template
  // under the setup's parent; it tells the setup's callbacks.
  static std::shared_ptr<Unit> Create(std::shared_ptr<const UnitSetup> setup,
                                      std::shared_ptr<UnitModel> model, const glm::vec3& position,
                                      const glm::quat& rotation, bool isYours,
                                      std::string healthSprite);

  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  [[nodiscard]] const std::shared_ptr<UnitModel>& Model() const { return _model; }
  [[nodiscard]] const std::shared_ptr<const UnitSetup>& Setup() const { return _setup; }
  // Null once the view is gone.
  [[nodiscard]] UnitView* View() const { return _view.Get(); }

  [[nodiscard]] bool IsBase() const { return _isBase; }
  [[nodiscard]] float MaxHealth() const { return _maxHealth; }
  [[nodiscard]] float Health() const { return _health; }
  void SetHealth(float value) { _health = value; }
  [[nodiscard]] float Damage() const { return _damage; }
  void SetDamage(float value) { _damage = value; }
  [[nodiscard]] float AttackTimer() const { return _attackTimer; }
  void SetAttackTimer(float value) { _attackTimer = value; }
  [[nodiscard]] bool IsYours() const { return _isYours; }
  [[nodiscard]] const std::string& HealthSprite() const { return _healthSprite; }

  [[nodiscard]] const glm::vec3& Direction() const { return _direction; }
  // Also turns the view to face along the direction.
  void SetDirection(const glm::vec3& direction);
  [[nodiscard]] bool IsCannonReached() const { return _isCannonReached; }
  void SetIsCannonReached(bool value) { _isCannonReached = value; }
  [[nodiscard]] bool QueuePositionReached() const { return _queuePositionReached; }
  void SetQueuePositionReached(bool value) { _queuePositionReached = value; }
  [[nodiscard]] const glm::vec3& TargetPosition() const { return _targetPosition; }
  void SetTargetPosition(const glm::vec3& value) { _targetPosition = value; }
  [[nodiscard]] float DefaultSpeed() const { return _defaultSpeed; }
  void SetDefaultSpeed(float value) { _defaultSpeed = value; }
  [[nodiscard]] float SpeedBumpDuration() const { return _speedBumpDuration; }
  void SetSpeedBumpDuration(float value) { _speedBumpDuration = value; }
  // Starts a speed bump: the multiplier takes the value and eases back to 1 over
  // SpeedBumpDuration, restarting any bump still running.
  void SetSpeedMultiplier(float value);
  [[nodiscard]] float SpeedMultiplier() const { return _speedMultiplier; }
  [[nodiscard]] bool CanMove() const { return _canMove; }
  [[nodiscard]] bool ShouldPauseWhenHitWall() const { return _shouldPauseWhenHitWall; }
  void SetShouldPauseWhenHitWall(bool value) { _shouldPauseWhenHitWall = value; }
  [[nodiscard]] int Tier() const { return _tier; }
  [[nodiscard]] int FightIndex() const { return _fightIndex; }
  void SetFightIndex(int value) { _fightIndex = value; }

  [[nodiscard]] bool IsAtFullHealth() const { return _maxHealth <= _health; }
  [[nodiscard]] bool IsAlive() const { return _health > 0.0f; }
  [[nodiscard]] const std::string& Name() const;
  [[nodiscard]] UnitClass Class() const;
  [[nodiscard]] const std::vector<UnitClassDamageMultiplier>& UnitClassDamageMultipliers() const;
  [[nodiscard]] float AttackRate() const;
  [[nodiscard]] float SqrRange() const;
  [[nodiscard]] bool IsRanged() const { return Class() == UnitClass::ARCHER; }
  [[nodiscard]] float Speed() const { return _defaultSpeed * _speedMultiplier; }
  // The view's world position; the last one known once the view is gone.
  [[nodiscard]] glm::vec3 Position() const;
  // The same for a caller that has just read View(): one handle check fewer.
  [[nodiscard]] glm::vec3 Position(const UnitView* view) const;

  // Changes a base unit into the kind; returns whether it was a base unit.
  bool UpdateClass(const std::shared_ptr<UnitModel>& model);
  // Changes the kind unconditionally: a new view replaces the old one and the kind's health
  // and damage are added (MaxHealth stays).
  void UpdateModel(const std::shared_ptr<UnitModel>& model);
  // Raises the tier when the unit is of that kind and below it; returns whether it did.
  bool UpdateTier(const std::shared_ptr<UnitModel>& model, int tier);

  void HandleBumperHit(const glm::vec3& newDirection, const zor::maps::SquareCell& cell);
  void HandlePresetBumperHit(const glm::vec3& newDirection, const zor::maps::SquareCell& cell);
  // Entering an edge road: the first hit after a shot pauses the unit before it turns.
  void HandleWallHit(const glm::vec3& newDirection);
  // Entering the end of the road back to the cannon.
  void HandleCannonReached();

  void AddHealth(float value);
  void AddDamage(float value);
  // Restores up to MaxHealth; tells the amount asked for.
  void Heal(float value);
  // Returns whether the unit is still alive: the fight acts on a death from this result.
  bool TakeDamage(float value);
  // Taking its place in the fight: the collected health becomes the maximum.
  void HandleFightStarted();
  void Destroy();

 private:
  Unit() = default;
  void AlignOnCell(const glm::vec3& newDirection, const zor::maps::SquareCell& cell);

  std::shared_ptr<const UnitSetup> _setup;
  std::shared_ptr<UnitModel> _model;
  engine::Ref<UnitView> _view;
  mutable glm::vec3 _lastPosition{0.0f};
  bool _isBase = false;
  float _maxHealth = 0.0f;
  float _health = 0.0f;
  float _damage = 0.0f;
  float _attackTimer = 0.0f;
  bool _isYours = false;
  std::string _healthSprite;
  glm::vec3 _direction{1.0f, 0.0f, 0.0f};
  bool _isCannonReached = false;
  bool _queuePositionReached = false;
  glm::vec3 _targetPosition{0.0f};
  float _defaultSpeed = 0.0f;
  float _speedBumpDuration = 0.0f;
  float _speedMultiplier = 1.0f;
  bool _canMove = true;
  bool _shouldPauseWhenHitWall = false;
  int _tier = 1;
  int _fightIndex = 0;
  zor::core::ZorTimer* _wallHitTimer = nullptr;
  zor::core::ZorTimer* _speedUpTimer = nullptr;
};

}  // namespace zor::units
