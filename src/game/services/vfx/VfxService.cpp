/*
 * Shows particle effects for what happens to units and buildings. Injection fills the service
 * pointers first; HandleDependenciesInjected then subscribes to the events, and the handlers pick
 * a template and a position and pass them to Spawn. One-shot effects last as long as their
 * particle system and are not kept. The merge marks last until hidden, so _buildingPreviewEffects
 * holds them between the start and the stop of a preview.
 */
#include "game/services/vfx/VfxService.h"

#include "framework/core/Injections.h"
#include "framework/vfx/VfxView.h"
#include "game/features/buildings/IBuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/map/Cannon.h"
#include "game/features/map/IMapService.h"
#include "game/features/units/IUnitService.h"
#include "game/features/units/Unit.h"
#include "game/services/vfx/VfxServiceSettings.h"

namespace zor::vfx {
namespace {

// Added as it is, without turning it with the cannon: a fire position of (2, 0, 3) puts the effect
// at (2, 1, 3.5).
constexpr glm::vec3 kCannonShootOffset{0.0f, 1.0f, 0.5f};
// Hits, deaths and merges show at about a unit's middle height.
constexpr glm::vec3 kBodyHeightOffset{0.0f, 0.5f, 0.0f};

}  // namespace

void VfxService::DeclareInjections(zor::core::Injections& injections) {
  injections.Field("_unitService", _unitService);
  injections.Field("_mapService", _mapService);
  injections.Field("_buildingService", _buildingService);
  injections.Field("_settings", _settings);
}

// Must run once, after injection: the service pointers are null before it, and a second run would
// subscribe the handlers again and double the effects. The handlers capture this, so the service
// has to live as long as these events can fire.
void VfxService::HandleDependenciesInjected() {
  _unitService->OnCannonShoot() += [this] { CreateCannonShootVfx(); };
  _unitService->OnWallHit() +=
      [this](const std::shared_ptr<units::Unit>& unit) { CreateWallHitVfx(unit->Position()); };
  _unitService->OnUnitDied() +=
      [this](const std::shared_ptr<units::Unit>& unit) { CreateUnitDieVfx(unit->Position()); };
  // A preset bumper shares the wall's effect, so the settings hold no template of its own for it.
  _unitService->OnPresetBumperHit() +=
      [this](const std::shared_ptr<units::Unit>& unit) { CreateWallHitVfx(unit->Position()); };
  _buildingService->OnBuilt() += [this](const std::shared_ptr<buildings::Building>& building) {
    CreateBuildingSetVfx(*building);
  };
  _buildingService->OnStartPreviewBuilding() +=
      [this](const std::shared_ptr<buildings::Building>& preview) {
        CreatePreviewMergeVfx(*preview);
      };
  _buildingService->OnStopPreviewBuilding() += [this] { StopPreviewMergeVfx(); };
  // The event's bool is ignored, so the effect is the same for both values.
  _buildingService->OnMerged() += [this](const std::shared_ptr<buildings::Building>& building,
                                         bool) { CreateBuildingMerge(*building); };
}

void VfxService::CreateCannonShootVfx() {
  Spawn(_settings->CannonShootVfxViewPrefab(),
        _mapService->Cannon()->FirePosition() + kCannonShootOffset,
        VfxDurationOption::PARTICLE_SYSTEM_DURATION);
}

void VfxService::CreateWallHitVfx(const glm::vec3& unitPosition) {
  Spawn(_settings->WallHitVfxViewPrefab(), unitPosition + kBodyHeightOffset,
        VfxDurationOption::PARTICLE_SYSTEM_DURATION);
}

void VfxService::CreateUnitDieVfx(const glm::vec3& unitPosition) {
  Spawn(_settings->UnitDieVfxViewPrefab(), unitPosition + kBodyHeightOffset,
        VfxDurationOption::PARTICLE_SYSTEM_DURATION);
}

// Only the ECONOMY type has its own template; every other type shares the general one. The effect
// sits at the building's position itself, without the body height that a merge adds.
void VfxService::CreateBuildingSetVfx(const buildings::Building& building) {
  const engine::TemplateRef& prefab = building.Type() == buildings::BuildingType::ECONOMY
                                          ? _settings->BuildingEconomySetVfxViewPrefab()
                                          : _settings->BuildingSetVfxViewPrefab();
  Spawn(prefab, building.Position(), VfxDurationOption::PARTICLE_SYSTEM_DURATION);
}

// Clears the old marks first, so a preview that starts before the last one stopped leaves none
// behind. With three buildings of which the preview can merge into two, two marks are spawned.
void VfxService::CreatePreviewMergeVfx(const buildings::Building& preview) {
  StopPreviewMergeVfx();
  for (const std::shared_ptr<buildings::Building>& building : _buildingService->All()) {
    if (!preview.CanMergeInto(building.get())) continue;
    _buildingPreviewEffects.emplace_back(Spawn(_settings->BuildingMergePreviewVfxViewPrefab(),
                                               building->Position(), VfxDurationOption::FOREVER));
  }
}

// Hiding comes before clearing, since the list holds the only references this service keeps to the
// marks. With an empty list nothing happens.
void VfxService::StopPreviewMergeVfx() {
  for (const engine::Ref<VfxView>& effect : _buildingPreviewEffects) effect->Hide();
  _buildingPreviewEffects.clear();
}

void VfxService::CreateBuildingMerge(const buildings::Building& building) {
  Spawn(_settings->BuildingMergeVfxViewPrefab(), building.Position() + kBodyHeightOffset,
        VfxDurationOption::PARTICLE_SYSTEM_DURATION);
}

// Only the preview marks use the returned view; the one-shot callers drop it.
VfxView* VfxService::Spawn(const engine::TemplateRef& prefab, const glm::vec3& position,
                           VfxDurationOption durationOption) {
  VfxViewParams params;
  params.Prefab = prefab.target;
  params.TargetPosition = position;
  params.DurationOption = durationOption;
  return _vfxController.SpawnVfx(params);
}

}  // namespace zor::vfx
