#pragma once

#include "game/services/level/ILevelService.h"
#include "game/services/level/Level.h"
#include "game/services/level/LevelServiceSaveData.h"
#include "game/services/level/LevelServiceSettings.h"

namespace zor::maps {
class IMapService;
}
namespace zor::units {
class IUnitService;
}
namespace zor::buildings {
class IBuildingService;
}

namespace zor::level {

// Every match is played on the level the saved match count selects; the count advances after
// every match, whatever its outcome.
class LevelService : public ILevelService {
 public:
  void DeclareInjections(zor::core::Injections& injections) override;
  // Subscribes to match start and end, then loads the save record.
  void HandleDependenciesInjected() override;

  std::optional<std::vector<std::shared_ptr<buildings::BuildingModel>>> RollLevelBumpers() override;

 private:
  void HandleFightStarted();
  void HandleFightEnded();

  maps::IMapService* _mapService = nullptr;
  units::IUnitService* _unitService = nullptr;
  buildings::IBuildingService* _buildingService = nullptr;
  LevelServiceSettings* _settings = nullptr;
  LevelServiceSaveData _saveData;
  Level _currentLevel;
  // Memory only: after every app start the first offer is again the level's own bumpers.
  bool _rolledFirstBumpers = false;
};

}  // namespace zor::level
