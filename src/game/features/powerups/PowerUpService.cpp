/*
 * Spawns pick-ups on free board cells and applies their effect when a unit hits one. Injection
 * comes first, then HandleDependenciesInjected makes the parent object, and Run starts the ticks
 * that count down to each spawn attempt. A hit travels from the view through the PowerUp to
 * HandleUnitHit, which removes the pick-up from the list that TrySpawn consults.
 */
#include "game/features/powerups/PowerUpService.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "framework/core/Injections.h"
#include "framework/core/TickService.h"
#include "game/features/buildings/IBuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/powerups/PowerUp.h"
#include "game/features/powerups/PowerUpModel.h"
#include "game/features/powerups/PowerUpServiceSettings.h"
#include "game/features/powerups/PowerUpView.h"
#include "game/features/units/IUnitService.h"
#include "game/features/units/Unit.h"

namespace zor::powerups {

PowerUpService::PowerUpService(engine::Scene& scene) : _scene(scene) {}

// Ends the ticks, which would otherwise reach a destroyed service.
PowerUpService::~PowerUpService() { core::TickService::UnregisterTickable(this); }

void PowerUpService::DeclareInjections(core::Injections& injections) {
  injections.Field("_mapService", _mapService);
  injections.Field("_unitService", _unitService);
  injections.Field("_buildingService", _buildingService);
  injections.Field("_settings", _settings);
}

void PowerUpService::HandleDependenciesInjected() { _parent = &_scene.CreateObject("PowerUps"); }

void PowerUpService::Run() { core::TickService::RegisterTickable(this); }

void PowerUpService::Tick(float deltaTime, float /*unscaledDeltaTime*/) {
  // The timer starts at 0, so the first tick attempts a spawn. With a spawn time of 1 and ticks of
  // 0.25, four ticks drain the timer and the fifth attempts the next.
  if (_spawnTimer > 0.0f) {
    _spawnTimer -= deltaTime;
    return;
  }
  // Reset before the attempt, so an attempt that finds no free cell also waits the full time.
  _spawnTimer = _settings->SpawnTime();
  TrySpawn();
}

void PowerUpService::TrySpawn() {
  std::vector<std::shared_ptr<maps::SquareCell>> candidates;
  for (const std::shared_ptr<maps::SquareCell>& cell : _mapService->Cells()) {
    // Cells of an unloaded board stay listed until the next one loads; their views are gone.
    if (cell->View() == nullptr || cell->State() != maps::SquareCellState::AVAILABLE) continue;
    // Placing a pick-up does not change its cell's state, so the service's own list has to be
    // searched as well.
    if (HasPowerUp(cell) || _buildingService->FindBuildingByCell(cell)) continue;
    candidates.push_back(cell);
  }
  if (candidates.empty() || !_parent) return;
  engine::Random& random = *_scene.Context().random;
  // The size is passed as the upper bound, so the index stays in range only because NextInt
  // excludes it.
  const auto& cell =
      candidates[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(candidates.size())))];
  const auto& models = _settings->Models();
  const PowerUpModel& model =
      *models[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(models.size())))];
  _all.push_back(std::make_unique<PowerUp>(
      model, cell, _parent->GetTransform(),
      [this](units::Unit& unit, PowerUp& powerUp) { HandleUnitHit(unit, powerUp); }));
}

// The pick-up is used up even when there is no base unit to upgrade or no model of its class.
void PowerUpService::HandleUnitHit(units::Unit& /*unit*/, PowerUp& powerUp) {
  if (powerUp.Type() == PowerUpType::PLUS_ONE) {
    _unitService->SpawnUnit();
  } else if (const std::shared_ptr<units::Unit> target = _unitService->GetFirstBaseUnit()) {
    // The unit classes share the pick-up kinds' values.
    const auto unitClass = static_cast<units::UnitClass>(static_cast<int>(powerUp.Type()));
    if (const std::shared_ptr<units::UnitModel> model = _unitService->FindModelByClass(unitClass)) {
      target->UpdateModel(model);
    }
  }
  // Erasing the PowerUp does not remove its scene object, so the view is destroyed first, while
  // `powerUp` can still be read.
  if (PowerUpView* view = powerUp.View()) view->Destroy();
  const auto it = std::find_if(_all.begin(), _all.end(),
                               [&powerUp](const auto& p) { return p.get() == &powerUp; });
  // This deletes the object `powerUp` refers to, so nothing may use it afterwards.
  if (it != _all.end()) _all.erase(it);
}

bool PowerUpService::HasPowerUp(const std::shared_ptr<maps::SquareCell>& cell) const {
  return std::any_of(_all.begin(), _all.end(),
                     [&cell](const auto& powerUp) { return powerUp->Cell() == cell; });
}

}  // namespace zor::powerups
