#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "framework/core/ITickable.h"
#include "game/features/units/Armies.h"
#include "game/features/units/BattleContext.h"
#include "game/features/units/CannonWave.h"
#include "game/features/units/EnemyArmyBuilder.h"
#include "game/features/units/Fight.h"
#include "game/features/units/IUnitService.h"
#include "game/features/units/LineUpWalk.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace zor::units {

// Runs the battle side of a match: the rounds and hearts, and the phase each round is in. It
// owns both armies and hands them from phase to phase: idle (not ticked), the wave, the walk
// to the line-up, the fight. Ticked from StartFight to the end of the match; everything runs
// on the main thread.
class UnitService : public IUnitService, public zor::core::ITickable {
 public:
  using UnitList = Armies::UnitList;

  // Views are made in `scene` and draws come from its random source; the scene outlives the
  // service.
  explicit UnitService(engine::Scene& scene);
  UnitService(const UnitService&) = delete;
  UnitService& operator=(const UnitService&) = delete;
  ~UnitService() override;

  void DeclareInjections(zor::core::Injections& injections) override;
  void HandleDependenciesInjected() override;

  void Init(UnitFightPositionsView* unitFightPositionsView) override;
  void Run() override {}
  void StartFight() override;
  void StartWave() override;
  std::shared_ptr<Unit> SpawnUnit() override;
  void Surrender() override;
  [[nodiscard]] std::shared_ptr<UnitModel> FindModelByClass(UnitClass unitClass) const override;
  [[nodiscard]] std::shared_ptr<Unit> GetFirstBaseUnit() const override;

  [[nodiscard]] int NumberOfUnits() const override { return _numberOfUnits; }
  [[nodiscard]] int YourHearts() const override { return _yourHearts; }
  [[nodiscard]] int EnemyHearts() const override { return _enemyHearts; }
  [[nodiscard]] int CurrentRound() const override { return _currentRound; }
  void SetCurrentRound(int round) override { _currentRound = round; }
  [[nodiscard]] float YourUnitsTotalHealth() const override;
  [[nodiscard]] float YourUnitsTotalDamage() const override;
  [[nodiscard]] float EnemyUnitsTotalHealth() const override;
  [[nodiscard]] float EnemyUnitsTotalDamage() const override;
  [[nodiscard]] bool IsSlowMotionOn() const override { return _isSlowMotionOn; }
  void SetIsSlowMotionOn(bool value) override { _isSlowMotionOn = value; }
  [[nodiscard]] engine::GameObject* UnitsParent() const override;

  void Tick(float deltaTime, float unscaledDeltaTime) override;

  // Spawns a player's unit of the kind at the position and hands it to the cannon queue
  // (unless the army walks to its line-up or fights).
  std::shared_ptr<Unit> SpawnUnit(const std::shared_ptr<UnitModel>& model,
                                  const glm::vec3& position);
  // The fight step: the player's side acts first.
  void FightPhaseTick(float deltaTime);

  // Read-only views of the state, for the screens' tests, tools and benchmarks.
  [[nodiscard]] const UnitList& CannonUnits() const { return _armies.cannonUnits; }
  [[nodiscard]] const std::shared_ptr<Unit>& CannonUnit() const { return _armies.cannonUnit; }
  [[nodiscard]] const UnitList& WaveUnits() const { return _armies.waveUnits; }
  [[nodiscard]] const UnitList& FightUnits() const { return _armies.fightUnits; }
  [[nodiscard]] const UnitList& EnemyUnits() const { return _armies.enemyUnits; }
  [[nodiscard]] bool IsWaveOver() const { return _phase == Phase::kWalk; }
  [[nodiscard]] bool IsFightActive() const { return _phase == Phase::kFight; }
  [[nodiscard]] float WaveTimer() const { return _wave.WaveTimer(); }
  // Health and damage by their power weights, summed over the army.
  [[nodiscard]] float CalculatePower(const UnitList& units) const {
    return _enemyArmy.CalculatePower(units);
  }

 private:
  // kWave also while idle.
  enum class Phase { kWave, kWalk, kFight };

  void SetEdgesShown(bool shown) const;
  void PlayDoorState(const char* state) const;
  void EndWave();
  void BeginFightPhase();
  void EndRound(bool youWon);

  engine::Camera* _mainCamera = nullptr;
  BattleContext _context;
  Armies _armies;
  CannonWave _wave;
  LineUpWalk _walk;
  EnemyArmyBuilder _enemyArmy;
  Fight _fight;
  Phase _phase = Phase::kWave;
  bool _previousRoundWon = false;
  int _numberOfUnits = 0;
  int _yourHearts = 0;
  int _enemyHearts = 0;
  int _currentRound = 0;
  bool _isSlowMotionOn = false;
};

}  // namespace zor::units
