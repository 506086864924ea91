/*
 * Ties the board to the match: fight start picks a level from the saved count and loads its map,
 * fight end advances the count and clears the map and buildings. RollLevelBumpers reads
 * _currentLevel, so a fight must have started before its first call.
 */
#include "game/services/level/LevelService.h"

#include "framework/core/Injections.h"
#include "framework/helpers/SaturatingAdd.h"
#include "game/features/buildings/IBuildingService.h"
#include "game/features/map/IMapService.h"
#include "game/features/units/IUnitService.h"

namespace zor::level {

void LevelService::DeclareInjections(zor::core::Injections& injections) {
  injections.Field("_mapService", _mapService);
  injections.Field("_unitService", _unitService);
  injections.Field("_buildingService", _buildingService);
  injections.Field("_settings", _settings);
}

void LevelService::HandleDependenciesInjected() {
  _unitService->OnFightStarted() += [this] { HandleFightStarted(); };
  _unitService->OnFightEnded() += [this](bool) { HandleFightEnded(); };
  _saveData = LevelServiceSaveData().Load();
}

std::optional<std::vector<std::shared_ptr<buildings::BuildingModel>>>
LevelService::RollLevelBumpers() {
  if (_rolledFirstBumpers) return std::nullopt;
  _rolledFirstBumpers = true;
  return std::vector{_currentLevel.Bumper1(), _currentLevel.Bumper2(), _currentLevel.Bumper3()};
}

// With 3 levels, a saved count of 7 gives index 1. An empty list would divide by zero; the
// settings' Validate faults it.
void LevelService::HandleFightStarted() {
  const auto& levels = _settings->Levels();
  // The saved count is never negative, so the remainder is a valid index.
  _currentLevel = levels[static_cast<std::size_t>(_saveData.Level()) % levels.size()];
  maps::MapView* board = _mapService->LoadMap(_currentLevel.Map());
  if (board != nullptr) _buildingService->LoadBuildingsFromMap(*board);
}

void LevelService::HandleFightEnded() {
  // SetLevel also saves; the saturating add stops at the int limit instead of overflowing.
  _saveData.SetLevel(core::SaturatingAdd(_saveData.Level(), 1));
  _mapService->UnloadMap();
  _buildingService->DestroyBuildings();
}

}  // namespace zor::level
