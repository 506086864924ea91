#include "game/features/units/UnitService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/animation/Animator.h"
#include "framework/core/Injections.h"
#include "framework/core/TickService.h"
#include "framework/animation/AnimatorHelper.h"
#include "game/features/map/Cannon.h"
#include "game/features/map/IMapService.h"
#include "game/features/units/FightSearch.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitFightPositionsView.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/units/UnitView.h"

namespace zor::units {
namespace {

constexpr int kHeartsPerMatch = 5;
// A walking unit has arrived when its squared distance to its target is below this.
constexpr float kArrivalSqrDistance = 0.1f;
const glm::vec3 kWorldUp(0.0f, 1.0f, 0.0f);

float SquaredLength(const glm::vec3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace

UnitService::~UnitService() { zor::core::TickService::UnregisterTickable(this); }

void UnitService::DeclareInjections(zor::core::Injections& injections) {
  injections.Field("_mainCamera", _mainCamera);
  injections.Field("_mapService", _mapService);
  injections.Field("_settings", _settings);
}

void UnitService::HandleDependenciesInjected() {
  UnitView::InitStatic(_scene, _settings->GetUnitViewSettings(), _mainCamera);
  Unit::InitStatic(
      [this](const std::shared_ptr<Unit>& unit) {
        unit->SetSpeedMultiplier(_settings->BumperSpeedMultiplier());
        OnBumperHit().Invoke(unit);
      },
      [this](const std::shared_ptr<Unit>& unit) {
        unit->SetSpeedMultiplier(_settings->BumperSpeedMultiplier());
        OnPresetBumperHit().Invoke(unit);
      },
      [this](const std::shared_ptr<Unit>& unit) { OnUnitClassChanged().Invoke(unit); },
      [this](const std::shared_ptr<Unit>& unit, float value) { OnUnitHealthAdded().Invoke(unit, value); },
      [this](const std::shared_ptr<Unit>& unit, float value) { OnUnitDamageAdded().Invoke(unit, value); },
      [this](const std::shared_ptr<Unit>& unit) { HandleUnitDied(unit); },
      [this](const std::shared_ptr<Unit>& unit) { OnWallHit().Invoke(unit); },
      _settings->WallHitPauseDuration());
}

void UnitService::Init(UnitFightPositionsView* unitFightPositionsView) {
  _unitFightPositionsView = unitFightPositionsView;
}

maps::Cannon* UnitService::GetCannon() const {
  return _mapService != nullptr ? _mapService->Cannon() : nullptr;
}

engine::Random& UnitService::RandomSource() const {
  if (_scene.Context().random == nullptr) throw std::logic_error("UnitService needs the scene's random source");
  return *_scene.Context().random;
}

void UnitService::SetEdgesShown(bool shown) const {
  if (const UnitFightPositionsView* view = _unitFightPositionsView.Get()) {
    if (engine::GameObject* edges = view->Edges()) edges->SetActive(shown);
  }
}

void UnitService::PlayDoorState(const char* state) const {
  if (_mapService == nullptr) return;
  if (engine::Animator* door = _mapService->WallDoorAnimator()) zor::core::AnimatorHelper::SetActive(*door, true, state);
}

glm::vec3 UnitService::UnitVector(const glm::vec3& v) {
  const float length = std::sqrt(SquaredLength(v));
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

glm::vec3 UnitService::LimitStep(const glm::vec3& step, float maxPerFramePositionDelta) {
  if (SquaredLength(step) > maxPerFramePositionDelta) return UnitVector(step) * maxPerFramePositionDelta;
  return step;
}

// ---- Match ----

void UnitService::StartFight() {
  zor::core::TickService::RegisterTickable(this);
  _yourHearts = kHeartsPerMatch;
  _enemyHearts = kHeartsPerMatch;
  _currentRound = 1;
  OnFightStarted().Invoke();
  StartWave();
}

void UnitService::Surrender() {
  if (maps::Cannon* cannon = GetCannon()) cannon->Stop();
  if (_cannonUnit != nullptr) {
    _cannonUnit->Destroy();
    _cannonUnit = nullptr;
  }
  for (const std::shared_ptr<Unit>& unit : _cannonUnits) unit->Destroy();
  _cannonUnits.clear();
  DestroyViews(_waveUnits);
  DestroyViews(_fightUnits);
  DestroyViews(_enemyUnits);
  // A surrender during the walk to the line-up abandons the walk: the next match must begin
  // with a normal wave.
  _isWaveOver = false;
  _isFightActive = false;
  OnRoundEnded().Invoke(false);
  _numberOfUnits = 0;
  zor::core::TickService::UnregisterTickable(this);
  OnFightEnded().Invoke(false);
}

void UnitService::EndRound(bool youWon) {
  if (youWon) {
    --_enemyHearts;
  } else {
    --_yourHearts;
  }
  _previousRoundWon = youWon;
  // The fallen units' views remove themselves after their death animation.
  for (const std::shared_ptr<Unit>& unit : youWon ? _fightUnits : _enemyUnits) unit->Destroy();
  _fightUnits.clear();
  _enemyUnits.clear();
  _fallenThisStep.clear();
  _isFightActive = false;
  OnRoundEnded().Invoke(youWon);
  if (_enemyHearts >= 1 && _yourHearts >= 1) {
    ++_currentRound;
    StartWave();
    return;
  }
  _numberOfUnits = 0;
  zor::core::TickService::UnregisterTickable(this);
  OnFightEnded().Invoke(youWon);
}

void UnitService::DestroyViews(UnitList& units) {
  for (const std::shared_ptr<Unit>& unit : units) unit->Destroy();
  units.clear();
}

void UnitService::Tick(float deltaTime, float /*unscaledDeltaTime*/) {
  if (_isFightActive) {
    FightPhaseTick(deltaTime);
  } else {
    WavePhaseTick(deltaTime);
  }
}

// ---- Wave ----

void UnitService::StartWave() {
  SetEdgesShown(false);
  _waveTimer = _previousWaveTimer = _settings->WaveDuration();
  OnWaveTimerChanged().Invoke(_settings->WaveDuration() - 0.5f);
  _isFightActive = false;
  const int count = std::max(_settings->UnitsPerWave(), _numberOfUnits);
  _numberOfUnits = 0;
  for (int i = 0; i < count; ++i) SpawnUnit(_settings->UnitModels().front(), glm::vec3(0.0f));
  OnRoundStarted().Invoke();
}

std::shared_ptr<Unit> UnitService::SpawnUnit() {
  std::shared_ptr<Unit> unit = SpawnUnit(_settings->UnitModels().front(), glm::vec3(0.0f));
  OnUnitAdded().Invoke(unit);
  return unit;
}

std::shared_ptr<Unit> UnitService::SpawnUnit(const std::shared_ptr<UnitModel>& model, const glm::vec3& position) {
  std::shared_ptr<Unit> unit =
      Unit::Create(model, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true, _settings->YourUnitsHealthSprite());
  unit->SetIsCannonReached(true);
  unit->SetDefaultSpeed(_settings->UnitSpeed());
  unit->SetSpeedBumpDuration(_settings->SpeedBumpDuration());
  ++_numberOfUnits;
  const bool joinsTheQueue = !_isWaveOver && !_isFightActive;
  AddUnitToCannonQueue(unit, true);
  OnUnitSpawned().Invoke(unit);
  // Counted for the next wave, but in no list: nothing else would ever remove its view, which
  // would stand at the origin for the rest of the match.
  if (!joinsTheQueue) unit->Destroy();
  return unit;
}

void UnitService::AddUnitToCannonQueue(const std::shared_ptr<Unit>& unit, bool instantReposition) {
  if (_isWaveOver || _isFightActive) return;
  if (const maps::Cannon* cannon = GetCannon()) {
    unit->SetTargetPosition(cannon->GetQueuePositionAt(static_cast<int>(_cannonUnits.size())));
  }
  unit->SetSpeedMultiplier(1.0f);
  if (instantReposition) {
    if (UnitView* view = unit->View()) view->SetPosition(unit->TargetPosition());
  }
  _cannonUnits.push_back(unit);
}

void UnitService::WavePhaseTick(float deltaTime) {
  if (_isWaveOver) {
    WalkToLineUp(deltaTime);
    return;
  }
  if (_waveTimer <= 0.0f) {
    EndWave();
    return;
  }
  _waveTimer -= deltaTime;
  if (_previousWaveTimer - _waveTimer >= 0.99f) {
    _previousWaveTimer = _waveTimer;
    OnWaveTimerChanged().Invoke(_waveTimer - 0.5f);
  }
  WalkQueue(deltaTime);
  MoveWaveUnits(deltaTime);
  RunCannonCadence(deltaTime);
}

void UnitService::WalkQueue(float deltaTime) {
  const maps::Cannon* cannon = GetCannon();
  for (std::size_t i = 0; i < _cannonUnits.size(); ++i) {
    Unit& unit = *_cannonUnits[i];
    if (unit.QueuePositionReached()) continue;
    UnitView* view = unit.View();
    if (view == nullptr) continue;
    const glm::vec3 position = view->Position();
    const glm::vec3 toSlot = unit.TargetPosition() - position;
    if (SquaredLength(toSlot) < _settings->QueueMaxOffset()) {
      if (cannon != nullptr) {
        view->SetRotation(engine::EulerRotation(cannon->GetQueueRotationAt(static_cast<int>(i))));
      }
      view->SetRunningAnimation(false);
      unit.SetQueuePositionReached(true);
    } else {
      const glm::vec3 step = LimitStep(UnitVector(toSlot) * (unit.Speed() * deltaTime),
                                       _settings->MaxPerFramePositionDelta());
      view->LookAt(position + step);
      view->SetPosition(position + step);
    }
  }
}

void UnitService::MoveWaveUnits(float deltaTime) {
  for (std::size_t i = _waveUnits.size(); i-- > 0;) {
    const std::shared_ptr<Unit> unit = _waveUnits[i];
    if (!unit->CanMove()) continue;
    if (unit->IsCannonReached()) {
      _waveUnits.erase(_waveUnits.begin() + static_cast<std::ptrdiff_t>(i));
      AddUnitToCannonQueue(unit, false);
      continue;
    }
    UnitView* view = unit->View();
    if (view == nullptr) continue;
    glm::vec3 step = unit->Direction() * (unit->Speed() * deltaTime);
    if (_isSlowMotionOn) step *= _settings->SlowMotionSpeedMultiplier();
    step = LimitStep(step, _settings->MaxPerFramePositionDelta());
    view->SetPosition(view->Position() + step);
  }
}

void UnitService::RunCannonCadence(float deltaTime) {
  if (_cannonUnits.empty()) return;
  if (_cannonTimer > 0.0f) {
    _cannonTimer -= deltaTime;
  } else if (_cannonUnits.front()->QueuePositionReached()) {
    _cannonTimer = _settings->SpawnTime();
    RemoveUnitFromCannonQueue();
  }
}

std::shared_ptr<Unit> UnitService::RemoveUnitFromCannonQueue() {
  _cannonUnit = _cannonUnits.front();
  _cannonUnits.erase(_cannonUnits.begin());
  OnCannonShoot().Invoke();
  if (maps::Cannon* cannon = GetCannon()) cannon->Fire([this] { HandleShot(); });
  return _cannonUnit;
}

void UnitService::HandleShot() {
  if (_cannonUnit == nullptr) return;
  const std::shared_ptr<Unit> unit = _cannonUnit;
  unit->SetIsCannonReached(false);
  unit->SetQueuePositionReached(false);
  _waveUnits.push_back(unit);
  if (UnitView* view = unit->View()) view->SetRollingAnimation(true);
  const maps::Cannon* cannon = GetCannon();
  for (std::size_t i = 0; i < _cannonUnits.size(); ++i) {
    if (cannon != nullptr) _cannonUnits[i]->SetTargetPosition(cannon->GetQueuePositionAt(static_cast<int>(i)));
    _cannonUnits[i]->SetQueuePositionReached(false);
  }
  unit->SetShouldPauseWhenHitWall(true);
  if (cannon != nullptr) {
    unit->SetDirection(cannon->FireDirection());
    if (UnitView* view = unit->View()) view->SetPosition(cannon->FirePosition());
  }
  unit->SetSpeedMultiplier(_settings->CannonSpeedMultiplier());
  _cannonUnit = nullptr;
}

void UnitService::EndWave() {
  PlayDoorState("Open");
  for (const std::shared_ptr<Unit>& unit : _cannonUnits) _waveUnits.push_back(unit);
  _cannonUnits.clear();
  if (_cannonUnit != nullptr) {
    _waveUnits.push_back(_cannonUnit);
    if (maps::Cannon* cannon = GetCannon()) cannon->Stop();
    _cannonUnit = nullptr;
  }
  const glm::vec3 exitPoint = _mapService != nullptr ? _mapService->UnitsExitPoint() : glm::vec3(0.0f);
  int archers = 0;
  int others = 0;
  for (const std::shared_ptr<Unit>& unit : _waveUnits) {
    if (UnitView* view = unit->View()) view->SetRigidbodyPositionLocked(true);
    unit->SetTargetPosition(exitPoint);
    unit->SetFightIndex(unit->IsRanged() ? archers++ : others++);
  }
  CreateEnemyArmy();
  OnWaveEnded().Invoke();
  _isWaveOver = true;
}

glm::vec3 UnitService::LineUpPoint(const glm::vec3& left, const glm::vec3& right, int index, int count) const {
  const float t = std::clamp(static_cast<float>(index) / static_cast<float>(count), 0.0f, 1.0f);
  const glm::vec2 offsets = _settings->MinMaxFightPositionOffset();
  engine::Random& random = RandomSource();
  const float rx = random.NextFloat(offsets.x, offsets.y);
  const float rz = random.NextFloat(offsets.x, offsets.y);
  return {left.x + (right.x - left.x) * t + rx, left.y + (right.y - left.y) * t,
          left.z + (right.z - left.z) * t + rz};
}

void UnitService::WalkToLineUp(float deltaTime) {
  const glm::vec3 exitPoint = _mapService != nullptr ? _mapService->UnitsExitPoint() : glm::vec3(0.0f);
  const UnitFightPositionsView* positions = _unitFightPositionsView.Get();
  for (std::size_t i = _waveUnits.size(); i-- > 0;) {
    const std::shared_ptr<Unit> unit = _waveUnits[i];
    UnitView* view = unit->View();
    const glm::vec3 position = unit->Position();
    const glm::vec3 toTarget = unit->TargetPosition() - position;
    if (SquaredLength(toTarget) >= kArrivalSqrDistance) {
      const glm::vec3 step = LimitStep(UnitVector(toTarget) * _settings->UnitSpeedWhenExiting() * deltaTime,
                                       _settings->MaxPerFramePositionDelta());
      if (view != nullptr) {
        view->LookAt(position + step);
        view->SetPosition(position + step);
      }
      continue;
    }
    if (view != nullptr) view->SetPosition(unit->TargetPosition());
    if (engine::ApproximatelyEqual(unit->TargetPosition(), exitPoint)) {
      const bool ranged = unit->IsRanged();
      const auto sameLine = [ranged](const std::shared_ptr<Unit>& other) { return other->IsRanged() == ranged; };
      const int count = static_cast<int>(std::count_if(_fightUnits.begin(), _fightUnits.end(), sameLine) +
                                         std::count_if(_waveUnits.begin(), _waveUnits.end(), sameLine));
      glm::vec3 left(0.0f);
      glm::vec3 right(0.0f);
      if (positions != nullptr) {
        left = ranged ? positions->AttackerRangedLeft() : positions->AttackerMeleeLeft();
        right = ranged ? positions->AttackerRangedRight() : positions->AttackerMeleeRight();
      }
      unit->SetTargetPosition(LineUpPoint(left, right, unit->FightIndex(), count));
    } else {
      if (view != nullptr) view->SetRunningAnimation(false);
      _fightUnits.push_back(unit);
      _waveUnits.erase(_waveUnits.begin() + static_cast<std::ptrdiff_t>(i));
      unit->HandleFightStarted();
    }
  }
  if (_waveUnits.empty()) BeginFightPhase();
}

void UnitService::BeginFightPhase() {
  for (const std::shared_ptr<Unit>& unit : _enemyUnits) {
    if (UnitView* view = unit->View()) view->SetRigidbodyPositionLocked(false);
  }
  for (const std::shared_ptr<Unit>& unit : _fightUnits) {
    if (UnitView* view = unit->View()) view->SetRigidbodyPositionLocked(false);
  }
  _isWaveOver = false;
  PlayDoorState("Close");
  _isFightActive = true;
  _fightTime = 0.0f;
  SetEdgesShown(true);
  // No enemy means no death could ever end the round: the player wins it at once.
  if (_enemyUnits.empty()) EndRound(true);
}

// ---- Enemy army ----

void UnitService::CreateEnemyArmy() {
  engine::Random& random = RandomSource();
  const glm::vec2 spread = _settings->PlusMinusEnemies();
  const float draw = random.NextFloat(-spread.x, spread.y + 1.0f);
  const float count = static_cast<float>(_waveUnits.size()) + draw;
  const std::vector<std::shared_ptr<UnitModel>>& models = _settings->EnemyModels();
  int archers = 0;
  int others = 0;
  for (int spawned = 0; static_cast<float>(spawned) < count; ++spawned) {
    const std::shared_ptr<UnitModel>& model = models[static_cast<std::size_t>(
        random.NextInt(0, static_cast<int>(models.size())))];
    const std::shared_ptr<Unit> enemy = SpawnEnemyUnit(model);
    if (UnitView* view = enemy->View()) {
      view->SetRotation(engine::EulerRotation(glm::vec3(0.0f, 180.0f, 0.0f)));
      view->SetRigidbodyPositionLocked(true);
    }
    enemy->SetFightIndex(enemy->IsRanged() ? archers++ : others++);
  }

  const std::vector<float>& roundMultipliers = _settings->RoundPowerMultipliers();
  const std::size_t roundIndex =
      std::min(static_cast<std::size_t>(std::max(_currentRound - 1, 0)), roundMultipliers.size() - 1);
  float power = CalculatePower(_waveUnits) * roundMultipliers[roundIndex];
  if (_currentRound >= 2) {
    power *= _previousRoundWon ? _settings->PreviousVictoryPowerMultiplier()
                               : _settings->PreviousDefeatPowerMultiplier();
  }
  if (_enemyUnits.empty()) return;

  const float share = power / static_cast<float>(_enemyUnits.size());
  const UnitFightPositionsView* positions = _unitFightPositionsView.Get();
  for (const std::shared_ptr<Unit>& enemy : _enemyUnits) {
    const float split = random.NextFloat(0.3f, 0.7f);
    enemy->SetHealth(share * split / _settings->HealthPowerWeight());
    enemy->SetDamage(share * (1.0f - split) / _settings->DamagePowerWeight());
    UnitView* view = enemy->View();
    if (view != nullptr) view->UpdateScale(enemy->Health());
    enemy->HandleFightStarted();
    const bool ranged = enemy->IsRanged();
    glm::vec3 left(0.0f);
    glm::vec3 right(0.0f);
    if (positions != nullptr) {
      left = ranged ? positions->DefenderRangedLeft() : positions->DefenderMeleeLeft();
      right = ranged ? positions->DefenderRangedRight() : positions->DefenderMeleeRight();
    }
    const glm::vec3 point = LineUpPoint(left, right, enemy->FightIndex(), ranged ? archers : others);
    if (view != nullptr) view->SetPosition(point);
  }
}

std::shared_ptr<Unit> UnitService::SpawnEnemyUnit(const std::shared_ptr<UnitModel>& model) {
  std::shared_ptr<Unit> enemy = Unit::Create(model, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), false,
                                             _settings->EnemyUnitsHealthSprite());
  _enemyUnits.push_back(enemy);
  return enemy;
}

float UnitService::CalculatePower(const UnitList& units) const {
  float power = 0.0f;
  for (const std::shared_ptr<Unit>& unit : units) {
    power += unit->Damage() * _settings->DamagePowerWeight() + unit->Health() * _settings->HealthPowerWeight();
  }
  return power;
}

// ---- Fight ----

void UnitService::FightPhaseTick(float deltaTime) {
  // Priests that heal faster than the other side hurts would hold a fight forever; past the
  // limit the player, who has not cleared the arena, loses the round.
  _fightTime += deltaTime;
  if (_fightTime >= _settings->MaxFightDuration()) {
    for (const std::shared_ptr<Unit>& unit : _fightUnits) unit->Destroy();
    EndRound(false);
    return;
  }
  // Bodies move only in the physics step, so one snapshot of each side serves both turns.
  _fallenThisStep.clear();
  _fightUnitsIndex.Build(_fightUnits);
  _enemyUnitsIndex.Build(_enemyUnits);
  OneTeamTick(_fightUnits, _fightUnitsIndex, _enemyUnitsIndex, deltaTime);
  OneTeamTick(_enemyUnits, _enemyUnitsIndex, _fightUnitsIndex, deltaTime);
}

void UnitService::OneTeamTick(UnitList& units, const FightIndex& unitsIndex, const FightIndex& enemiesIndex,
                              float deltaTime) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::shared_ptr<Unit> unit = units[i];
    if (unit->Health() <= 0.0f) continue;
    const bool heals = unit->Class() == UnitClass::PRIEST;
    Unit* const found = heals ? unitsIndex.FindTarget(*unit, false) : enemiesIndex.FindTarget(*unit, true);
    UnitView* view = unit->View();
    if (unit->AttackTimer() > 0.0f) {
      unit->SetAttackTimer(unit->AttackTimer() - deltaTime);
      if (found != nullptr) continue;
      if (view != nullptr) view->SetAttackingAnimation(false);
      MoveInFight(*unit, enemiesIndex, deltaTime);
      continue;
    }
    if (found == nullptr) {
      if (view != nullptr) view->SetAttackingAnimation(false);
      MoveInFight(*unit, enemiesIndex, deltaTime);
      continue;
    }
    const std::shared_ptr<Unit> target = found->shared_from_this();
    unit->SetAttackTimer(unit->AttackRate());
    if (heals) {
      target->Heal(unit->Damage());
    } else {
      OnUnitAttacked().Invoke(target);
      target->TakeDamage(unit->Damage() * DamageMultiplier(*unit, *target));
    }
    // The attack ended the round: the rest of this side does not act.
    if (!_isFightActive) return;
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
}

void UnitService::MoveInFight(Unit& unit, const FightIndex& enemiesIndex, float deltaTime) {
  UnitView* view = unit.View();
  if (view == nullptr) return;
  const glm::vec3 position = unit.Position();
  const glm::vec3 best = enemiesIndex.FindMovementPoint(position, _settings->FightMovementVectors());
  const glm::vec3 direction = best - position;
  if (SquaredLength(direction) < 1e-10f) {
    view->SetRunningAnimation(false);
    return;
  }
  view->SetRunningAnimation(true);
  view->SetRotation(engine::RotateTowards(view->Rotation(), engine::LookRotation(direction, kWorldUp),
                                          _settings->FightRotationSpeed() * deltaTime));
  const glm::vec3 step = UnitVector(direction) * (deltaTime * _settings->UnitSpeedInFight());
  if (SquaredLength(direction) > SquaredLength(step)) view->Move(step);
}

float UnitService::DamageMultiplier(const Unit& attacker, const Unit& target) {
  for (const UnitClassDamageMultiplier& entry : attacker.UnitClassDamageMultipliers()) {
    if (entry.GetUnitClass() == target.Class()) return entry.DamageMultiplier();
  }
  return 1.0f;
}

void UnitService::HandleUnitDied(const std::shared_ptr<Unit>& unit) {
  UnitList& side = unit->IsYours() ? _fightUnits : _enemyUnits;
  OnUnitDied().Invoke(unit);
  const auto it = std::find(side.begin(), side.end(), unit);
  if (it != side.end()) {
    _fallenThisStep.push_back(*it);
    side.erase(it);
  }
  if (side.empty()) EndRound(!unit->IsYours());
}

// ---- Queries ----

std::shared_ptr<UnitModel> UnitService::FindModelByClass(UnitClass unitClass) const {
  for (const std::shared_ptr<UnitModel>& model : _settings->UnitModels()) {
    if (model->Class() == unitClass) return model;
  }
  return nullptr;
}

std::shared_ptr<Unit> UnitService::GetFirstBaseUnit() const {
  for (const std::shared_ptr<Unit>& unit : _waveUnits) {
    if (unit->IsBase()) return unit;
  }
  return nullptr;
}

float UnitService::SumOverYourUnits(float (Unit::*stat)() const) const {
  float total = 0.0f;
  for (const std::shared_ptr<Unit>& unit : _cannonUnits) total += (*unit.*stat)();
  if (_cannonUnit != nullptr) total += (*_cannonUnit.*stat)();
  for (const std::shared_ptr<Unit>& unit : _waveUnits) total += (*unit.*stat)();
  for (const std::shared_ptr<Unit>& unit : _fightUnits) total += (*unit.*stat)();
  return total;
}

float UnitService::SumOverEnemyUnits(float (Unit::*stat)() const) const {
  float total = 0.0f;
  for (const std::shared_ptr<Unit>& unit : _enemyUnits) total += (*unit.*stat)();
  return total;
}

float UnitService::YourUnitsTotalHealth() const { return SumOverYourUnits(&Unit::Health); }
float UnitService::YourUnitsTotalDamage() const { return SumOverYourUnits(&Unit::Damage); }
float UnitService::EnemyUnitsTotalHealth() const { return SumOverEnemyUnits(&Unit::Health); }
float UnitService::EnemyUnitsTotalDamage() const { return SumOverEnemyUnits(&Unit::Damage); }

}  // namespace zor::units
