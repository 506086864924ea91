#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/core/ITickable.h"
#include "game/features/units/FightIndex.h"
#include "game/features/units/IUnitService.h"

namespace engine {
class Camera;
class Random;
class Scene;
}  // namespace engine
namespace zor::maps {
class Cannon;
class IMapService;
}  // namespace zor::maps

namespace zor::units {

class UnitServiceSettings;

// Runs the battle side of a match. Phases follow from two flags and the tick registration:
// idle (not ticked), wave, walk to the line-up (_isWaveOver), fight (_isFightActive). Every
// player's unit is in exactly one of the queue, the shot in flight, the wave list or the
// fight list, except units spawned during the walk or the fight, which join nothing.
// Ticked from StartFight to the end of the match; everything runs on the main thread.
class UnitService : public IUnitService, public zor::core::ITickable {
 public:
  using UnitList = std::vector<std::shared_ptr<Unit>>;

  // Views are made in `scene` and draws come from its random source; the scene outlives the
  // service.
  explicit UnitService(engine::Scene& scene) : _scene(scene) {}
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

  void Tick(float deltaTime, float unscaledDeltaTime) override;

  // Spawns a player's unit of the kind at the position and hands it to the cannon queue
  // (unless the army walks to its line-up or fights).
  std::shared_ptr<Unit> SpawnUnit(const std::shared_ptr<UnitModel>& model, const glm::vec3& position);
  // The fight step: the player's side acts first.
  void FightPhaseTick(float deltaTime);

  // Read-only views of the state, for the screens' tests, tools and benchmarks.
  [[nodiscard]] const UnitList& CannonUnits() const { return _cannonUnits; }
  [[nodiscard]] const std::shared_ptr<Unit>& CannonUnit() const { return _cannonUnit; }
  [[nodiscard]] const UnitList& WaveUnits() const { return _waveUnits; }
  [[nodiscard]] const UnitList& FightUnits() const { return _fightUnits; }
  [[nodiscard]] const UnitList& EnemyUnits() const { return _enemyUnits; }
  [[nodiscard]] bool IsWaveOver() const { return _isWaveOver; }
  [[nodiscard]] bool IsFightActive() const { return _isFightActive; }
  [[nodiscard]] float WaveTimer() const { return _waveTimer; }
  // Health and damage by their power weights, summed over the army.
  [[nodiscard]] float CalculatePower(const UnitList& units) const;

  // The step limit: a step whose squared length is above the setting is cut to the setting's
  // length.
  [[nodiscard]] static glm::vec3 LimitStep(const glm::vec3& step, float maxPerFramePositionDelta);
  // v divided by its length, or zero for a length of 1e-5 or less.
  [[nodiscard]] static glm::vec3 UnitVector(const glm::vec3& v);
  // The attacker's factor against the target's class: its first matching entry, else 1.
  [[nodiscard]] static float DamageMultiplier(const Unit& attacker, const Unit& target);

 private:
  [[nodiscard]] maps::Cannon* GetCannon() const;
  [[nodiscard]] engine::Random& RandomSource() const;
  void SetEdgesShown(bool shown) const;
  void PlayDoorState(const char* state) const;

  void WavePhaseTick(float deltaTime);
  void WalkQueue(float deltaTime);
  void MoveWaveUnits(float deltaTime);
  void RunCannonCadence(float deltaTime);
  void AddUnitToCannonQueue(const std::shared_ptr<Unit>& unit, bool instantReposition);
  std::shared_ptr<Unit> RemoveUnitFromCannonQueue();
  void HandleShot();
  void EndWave();
  void WalkToLineUp(float deltaTime);
  void BeginFightPhase();
  // The line-up point of a unit with FightIndex `index` among `count` units of its line.
  [[nodiscard]] glm::vec3 LineUpPoint(const glm::vec3& left, const glm::vec3& right, int index,
                                      int count) const;

  void CreateEnemyArmy();
  std::shared_ptr<Unit> SpawnEnemyUnit(const std::shared_ptr<UnitModel>& model);

  void OneTeamTick(UnitList& units, const FightIndex& unitsIndex, const FightIndex& enemiesIndex, float deltaTime);
  void MoveInFight(Unit& unit, const FightIndex& enemiesIndex, float deltaTime);
  void HandleUnitDied(const std::shared_ptr<Unit>& unit);
  void EndRound(bool youWon);
  static void DestroyViews(UnitList& units);
  [[nodiscard]] float SumOverYourUnits(float (Unit::*stat)() const) const;
  [[nodiscard]] float SumOverEnemyUnits(float (Unit::*stat)() const) const;

  engine::Scene& _scene;
  engine::Camera* _mainCamera = nullptr;
  maps::IMapService* _mapService = nullptr;
  UnitServiceSettings* _settings = nullptr;

  // A queue, front first, kept in a vector: a deque used as a queue allocates as it turns over.
  UnitList _cannonUnits;
  std::shared_ptr<Unit> _cannonUnit;
  UnitList _waveUnits;
  UnitList _fightUnits;
  UnitList _enemyUnits;
  // Both sides as the fight step found them, and the units that fell during it, kept alive
  // until the next step because the indexes still point at them.
  FightIndex _fightUnitsIndex;
  FightIndex _enemyUnitsIndex;
  UnitList _fallenThisStep;
  engine::Ref<UnitFightPositionsView> _unitFightPositionsView;
  bool _isWaveOver = false;
  bool _isFightActive = false;
  bool _previousRoundWon = false;
  float _waveTimer = 0.0f;
  float _fightTime = 0.0f;
  float _previousWaveTimer = 0.0f;
  float _cannonTimer = 0.0f;
  int _numberOfUnits = 0;
  int _yourHearts = 0;
  int _enemyHearts = 0;
  int _currentRound = 0;
  bool _isSlowMotionOn = false;
};

}  // namespace zor::units
