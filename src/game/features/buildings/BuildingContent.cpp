#include "game/features/buildings/BuildingContent.h"

#include "engine/content/Content.h"
#include "game/features/buildings/BuildingServiceSettings.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/buildings/views/BumperBuildingView.h"
#include "game/features/buildings/views/BumperSwitchBuildingView.h"
#include "game/features/buildings/views/EconomyBuildingView.h"
#include "game/features/buildings/views/PresetBumperBuildingView.h"
#include "game/features/buildings/views/UnitSpawnerView.h"

namespace zor::buildings {

void RegisterBuildingContent(engine::Content& content) {
  content.RegisterRecord<BuildingModel>();
  content.RegisterRecord<BuildingServiceSettings>();
  content.RegisterRecord<BuildingViewSettings>();
  engine::ComponentRegistry& components = content.Components();
  components.Register<BuildingView>("BuildingView");
  components.Register<BumperBuildingView>("BumperBuildingView");
  components.Register<BumperSwitchBuildingView>("BumperSwitchBuildingView");
  components.Register<EconomyBuildingView>("EconomyBuildingView");
  components.Register<PresetBumperBuildingView>("PresetBumperBuildingView");
  components.Register<UnitSpawnerView>("UnitSpawnerView");
}

}  // namespace zor::buildings
