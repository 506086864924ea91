/*
 * Answers the battle service's interface without running a battle: actions do nothing, lookups
 * return null and totals are zero. Hearts, the round and slow motion are the only values it
 * stores, and they change through their setters alone, so StartFight leaves them as they are. The
 * inherited events can be subscribed to, but no method here raises them.
 */
#pragma once

#include "game/features/units/IUnitService.h"

namespace zor::units {

// An inert unit service: stored values, no units, no phases.
class MockUnitService : public IUnitService {
 public:
  void HandleDependenciesInjected() override {}
  void Init(UnitFightPositionsView* /*unitFightPositionsView*/) override {}
  void Run() override {}
  void StartFight() override {}
  void StartWave() override {}
  std::shared_ptr<Unit> SpawnUnit() override { return nullptr; }
  void Surrender() override {}
  [[nodiscard]] std::shared_ptr<UnitModel> FindModelByClass(
      UnitClass /*unitClass*/) const override {
    return nullptr;
  }
  [[nodiscard]] std::shared_ptr<Unit> GetFirstBaseUnit() const override { return nullptr; }

  [[nodiscard]] int NumberOfUnits() const override { return 0; }
  [[nodiscard]] int YourHearts() const override { return _yourHearts; }
  // Not in the interface, so the caller needs the concrete type to set hearts; no event follows.
  void SetYourHearts(int value) { _yourHearts = value; }
  [[nodiscard]] int EnemyHearts() const override { return _enemyHearts; }
  void SetEnemyHearts(int value) { _enemyHearts = value; }
  [[nodiscard]] int CurrentRound() const override { return _currentRound; }
  void SetCurrentRound(int round) override { _currentRound = round; }
  [[nodiscard]] float YourUnitsTotalHealth() const override { return 0.0f; }
  [[nodiscard]] float YourUnitsTotalDamage() const override { return 0.0f; }
  [[nodiscard]] float EnemyUnitsTotalHealth() const override { return 0.0f; }
  [[nodiscard]] float EnemyUnitsTotalDamage() const override { return 0.0f; }
  [[nodiscard]] bool IsSlowMotionOn() const override { return _isSlowMotionOn; }
  void SetIsSlowMotionOn(bool value) override { _isSlowMotionOn = value; }
  [[nodiscard]] engine::GameObject* UnitsParent() const override { return nullptr; }

 private:
  // Hearts and round start at 0, not at the five hearts and round 1 of a begun match.
  int _yourHearts = 0;
  int _enemyHearts = 0;
  int _currentRound = 0;
  bool _isSlowMotionOn = false;
};

}  // namespace zor::units
