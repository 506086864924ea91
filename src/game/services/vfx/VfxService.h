#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/vfx/VfxController.h"
#include "framework/vfx/VfxDurationOption.h"
#include "game/services/vfx/IVfxService.h"

namespace engine {
class Scene;
struct TemplateRef;
}  // namespace engine
namespace zor::units {
class IUnitService;
}
namespace zor::maps {
class IMapService;
}
namespace zor::buildings {
class Building;
class IBuildingService;
}  // namespace zor::buildings

namespace zor::vfx {

class VfxServiceSettings;
class VfxView;

// Effects at the cannon's shots, wall and preset-bumper hits, deaths, placements and merges,
// and a mark on every building the carried one could merge into while it is carried.
class VfxService : public IVfxService {
 public:
  // Effects are made in `scene`, which outlives the service.
  explicit VfxService(engine::Scene& scene) : _vfxController(scene) {}
  void DeclareInjections(zor::core::Injections& injections) override;
  // Subscribes to the unit and building services' events.
  void HandleDependenciesInjected() override;

  // The merge marks now shown, in the building service's order.
  [[nodiscard]] const std::vector<engine::Ref<VfxView>>& BuildingPreviewEffects() const {
    return _buildingPreviewEffects;
  }

 private:
  void CreateCannonShootVfx();
  void CreateWallHitVfx(const glm::vec3& unitPosition);
  void CreateUnitDieVfx(const glm::vec3& unitPosition);
  void CreateBuildingSetVfx(const buildings::Building& building);
  void CreatePreviewMergeVfx(const buildings::Building& preview);
  void StopPreviewMergeVfx();
  void CreateBuildingMerge(const buildings::Building& building);
  VfxView* Spawn(const engine::TemplateRef& prefab, const glm::vec3& position,
                 VfxDurationOption durationOption);

  units::IUnitService* _unitService = nullptr;
  maps::IMapService* _mapService = nullptr;
  buildings::IBuildingService* _buildingService = nullptr;
  VfxServiceSettings* _settings = nullptr;
  VfxController _vfxController;
  std::vector<engine::Ref<VfxView>> _buildingPreviewEffects;
};

}  // namespace zor::vfx
