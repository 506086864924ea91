/*
 * Runs a match as a repeating cycle of wave, walk and fight, with _phase deciding what Tick
 * advances. StartWave spawns the player's units, EndWave sends them walking and builds the enemy
 * army, BeginFightPhase starts the fight, and EndRound takes a heart and either starts the next
 * wave or ends the match. The phase objects share the armies and the context held here.
 * Dependencies must be injected before StartFight, because every unit is created with the setup
 * that HandleDependenciesInjected builds.
 */
#include "game/features/units/UnitService.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/core/Injections.h"
#include "framework/core/TickService.h"
#include "game/features/map/Cannon.h"
#include "game/features/map/IMapService.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitFightPositionsView.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/units/UnitSetup.h"
#include "game/features/units/UnitView.h"

namespace zor::units {
namespace {

// Hearts each side starts with. A round costs one side one heart, so a match that is not
// surrendered lasts 5 to 9 rounds.
constexpr int kHeartsPerMatch = 5;

}  // namespace

UnitService::UnitService(engine::Scene& scene)
    : _wave(_armies, _context, *this),
      _walk(_armies, _context),
      _enemyArmy(_armies, _context),
      _fight(_armies, _context, *this) {
  // Runs after the phase objects are constructed, so their constructors cannot rely on the scene,
  // nor on the injected services, which come later still.
  _context.scene = &scene;
}

// A match may still be running here, and the tick service must not keep a pointer to a destroyed
// object.
UnitService::~UnitService() { zor::core::TickService::UnregisterTickable(this); }

void UnitService::DeclareInjections(zor::core::Injections& injections) {
  injections.Field("_mainCamera", _mainCamera);
  injections.Field("_mapService", _context.mapService);
  injections.Field("_settings", _context.settings);
}

// Builds the one setup shared by the player's units. Its callbacks capture this and pass unit
// events on to the service's own events, so they are valid only while the service lives.
void UnitService::HandleDependenciesInjected() {
  UnitServiceSettings& settings = *_context.settings;
  auto setup = std::make_shared<UnitSetup>();
  setup->onBumperHit = [this](const std::shared_ptr<Unit>& unit) {
    // Set before the event, so listeners already see the raised speed. The multiplier is read from
    // the settings at each hit, while the wall pause below is copied once.
    unit->SetSpeedMultiplier(_context.settings->BumperSpeedMultiplier());
    OnBumperHit().Invoke(unit);
  };
  setup->onPresetBumperHit = [this](const std::shared_ptr<Unit>& unit) {
    unit->SetSpeedMultiplier(_context.settings->BumperSpeedMultiplier());
    OnPresetBumperHit().Invoke(unit);
  };
  setup->onClassChanged = [this](const std::shared_ptr<Unit>& unit) {
    OnUnitClassChanged().Invoke(unit);
  };
  setup->onAddedHealth = [this](const std::shared_ptr<Unit>& unit, float value) {
    OnUnitHealthAdded().Invoke(unit, value);
  };
  setup->onAddedDamage = [this](const std::shared_ptr<Unit>& unit, float value) {
    OnUnitDamageAdded().Invoke(unit, value);
  };
  setup->onWallHit = [this](const std::shared_ptr<Unit>& unit) { OnWallHit().Invoke(unit); };
  setup->wallHitPauseDuration = settings.WallHitPauseDuration();
  setup->viewSettings = settings.GetUnitViewSettings();
  setup->mainCamera = _mainCamera;
  setup->parent = &_context.scene->CreateObject(std::string(UnitSetup::kParentName));
  _context.unitSetup = std::move(setup);
}

// Null until the dependencies have been injected.
engine::GameObject* UnitService::UnitsParent() const {
  return _context.unitSetup != nullptr ? _context.unitSetup->parent.Get() : nullptr;
}

void UnitService::Init(UnitFightPositionsView* unitFightPositionsView) {
  _context.fightPositions = unitFightPositionsView;
}

// Does nothing when there is no line-up view or it has no edges object.
void UnitService::SetEdgesShown(bool shown) const {
  if (const UnitFightPositionsView* view = _context.fightPositions.Get()) {
    if (engine::GameObject* edges = view->Edges()) edges->SetActive(shown);
  }
}

void UnitService::PlayDoorState(const char* state) const {
  if (_context.mapService == nullptr) return;
  if (engine::Animator* door = _context.mapService->WallDoorAnimator()) {
    zor::core::AnimatorHelper::SetActive(*door, true, state);
  }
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
  if (maps::Cannon* cannon = _context.Cannon()) cannon->Stop();
  _armies.DestroyAll();
  // A surrender during the walk to the line-up abandons the walk: the next match must begin
  // with a normal wave.
  _phase = Phase::kWave;
  OnRoundEnded().Invoke(false);
  // The next match must start from the settings' wave size, not from this match's count.
  _numberOfUnits = 0;
  // Unregistering comes before OnFightEnded, so a listener that starts a new match at once keeps
  // its fresh registration.
  zor::core::TickService::UnregisterTickable(this);
  OnFightEnded().Invoke(false);
}

void UnitService::EndRound(bool youWon) {
  if (youWon) {
    --_enemyHearts;
  } else {
    --_yourHearts;
  }
  // Kept for EndWave, which passes it on when it builds the next enemy army.
  _previousRoundWon = youWon;
  _fight.End(youWon);
  _phase = Phase::kWave;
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

void UnitService::Tick(float deltaTime, float /*unscaledDeltaTime*/) {
  switch (_phase) {
    case Phase::kWave:
      // The tick that finds the time used up only ends the wave; the walk makes its first step on
      // the next tick.
      if (_wave.IsTimeUp()) {
        EndWave();
      } else {
        _wave.Tick(deltaTime, _isSlowMotionOn);
      }
      break;
    case Phase::kWalk:
      if (_walk.Tick(deltaTime)) BeginFightPhase();
      break;
    case Phase::kFight:
      FightPhaseTick(deltaTime);
      break;
  }
}

// ---- Wave ----

void UnitService::StartWave() {
  SetEdgesShown(false);
  _wave.Start();
  // Has to be set before the spawning below, as SpawnUnit destroys units made outside the wave
  // phase.
  _phase = Phase::kWave;
  const UnitServiceSettings& settings = *_context.settings;
  // Units gained in one wave carry over to the next: with 3 per wave and 2 more spawned during it,
  // the next wave starts with 5.
  const int count = std::max(settings.UnitsPerWave(), _numberOfUnits);
  // Reset before the loop because SpawnUnit counts up again; otherwise those 5 would be counted as
  // 10 for the wave after.
  _numberOfUnits = 0;
  for (int i = 0; i < count; ++i) SpawnUnit(settings.UnitModels().front(), glm::vec3(0.0f));
  OnRoundStarted().Invoke();
}

std::shared_ptr<Unit> UnitService::SpawnUnit() {
  // Uses the first model in the settings, so that list must not be empty. Outside a wave the
  // returned unit has already been destroyed.
  std::shared_ptr<Unit> unit = SpawnUnit(_context.settings->UnitModels().front(), glm::vec3(0.0f));
  // Raised only for units added through this overload; those StartWave creates raise just
  // OnUnitSpawned.
  OnUnitAdded().Invoke(unit);
  return unit;
}

std::shared_ptr<Unit> UnitService::SpawnUnit(const std::shared_ptr<UnitModel>& model,
                                             const glm::vec3& position) {
  const UnitServiceSettings& settings = *_context.settings;
  std::shared_ptr<Unit> unit =
      Unit::Create(_context.unitSetup, model, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true,
                   settings.YourUnitsHealthSprite());
  unit->SetIsCannonReached(true);
  unit->SetDefaultSpeed(settings.UnitSpeed());
  unit->SetSpeedBumpDuration(settings.SpeedBumpDuration());
  ++_numberOfUnits;
  // Decided once, before OnUnitSpawned runs listeners, so a phase change made by one of them
  // cannot leave a queued unit destroyed.
  const bool joinsTheQueue = _phase == Phase::kWave;
  if (joinsTheQueue) _wave.Enqueue(unit, true);
  OnUnitSpawned().Invoke(unit);
  // Counted for the next wave, but in no list: nothing else would ever remove its view, which
  // would stand at the origin for the rest of the match.
  if (!joinsTheQueue) unit->Destroy();
  return unit;
}

void UnitService::EndWave() {
  PlayDoorState("Open");
  _wave.Gather();
  _walk.Start();
  _enemyArmy.Build(_currentRound, _previousRoundWon);
  OnWaveEnded().Invoke();
  _phase = Phase::kWalk;
}

void UnitService::BeginFightPhase() {
  _fight.Start();
  PlayDoorState("Close");
  // Phase and edges are set before the check for an empty enemy army: EndRound can start the next
  // wave, which sets kWave and hides the edges, and later assignments would overwrite that.
  _phase = Phase::kFight;
  SetEdgesShown(true);
  // No enemy means no death could ever end the round: the player wins it at once.
  if (_armies.enemyUnits.empty()) EndRound(true);
}

// ---- Fight ----

void UnitService::FightPhaseTick(float deltaTime) {
  // EndRound calls back into _fight, so it runs only after Step has returned its outcome.
  switch (_fight.Step(deltaTime)) {
    case Fight::Outcome::kGoingOn:
      break;
    case Fight::Outcome::kWon:
      EndRound(true);
      break;
    case Fight::Outcome::kLost:
      EndRound(false);
      break;
  }
}

// ---- Queries ----

std::shared_ptr<UnitModel> UnitService::FindModelByClass(UnitClass unitClass) const {
  // When several kinds share a class, the first in the settings' order wins; null means no kind
  // has it.
  for (const std::shared_ptr<UnitModel>& model : _context.settings->UnitModels()) {
    if (model->Class() == unitClass) return model;
  }
  return nullptr;
}

std::shared_ptr<Unit> UnitService::GetFirstBaseUnit() const {
  // Looks only through the wave's units, in list order, and gives null when none is a base unit.
  for (const std::shared_ptr<Unit>& unit : _armies.waveUnits) {
    if (unit->IsBase()) return unit;
  }
  return nullptr;
}

// The getter is passed as a member pointer, so one summing routine per army serves both health and
// damage.
float UnitService::YourUnitsTotalHealth() const { return _armies.SumOverYours(&Unit::Health); }
float UnitService::YourUnitsTotalDamage() const { return _armies.SumOverYours(&Unit::Damage); }
float UnitService::EnemyUnitsTotalHealth() const { return _armies.SumOverEnemies(&Unit::Health); }
float UnitService::EnemyUnitsTotalDamage() const { return _armies.SumOverEnemies(&Unit::Damage); }

}  // namespace zor::units
