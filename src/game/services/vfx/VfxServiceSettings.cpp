#include "game/services/vfx/VfxServiceSettings.h"

#include <utility>

namespace zor::vfx {

void VfxServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_cannonShootVfxViewPrefab", _cannonShootVfxViewPrefab);
  fields.Field("_buildingSetVfxViewPrefab", _buildingSetVfxViewPrefab);
  fields.Field("_buildingEconomySetVfxViewPrefab", _buildingEconomySetVfxViewPrefab);
  fields.Field("_wallHitVfxViewPrefab", _wallHitVfxViewPrefab);
  fields.Field("_unitDieVfxViewPrefab", _unitDieVfxViewPrefab);
  fields.Field("_buildingMergeVfxViewPrefab", _buildingMergeVfxViewPrefab);
  fields.Field("_buildingMergePreviewVfxViewPrefab", _buildingMergePreviewVfxViewPrefab);
}

std::array<VfxServiceSettings::NamedPrefab, 7> VfxServiceSettings::Prefabs() const {
  return {{
      {"_cannonShootVfxViewPrefab", &_cannonShootVfxViewPrefab},
      {"_buildingSetVfxViewPrefab", &_buildingSetVfxViewPrefab},
      {"_buildingEconomySetVfxViewPrefab", &_buildingEconomySetVfxViewPrefab},
      {"_wallHitVfxViewPrefab", &_wallHitVfxViewPrefab},
      {"_unitDieVfxViewPrefab", &_unitDieVfxViewPrefab},
      {"_buildingMergeVfxViewPrefab", &_buildingMergeVfxViewPrefab},
      {"_buildingMergePreviewVfxViewPrefab", &_buildingMergePreviewVfxViewPrefab},
  }};
}

void VfxServiceSettings::Validate(engine::Fields& faults) {
  for (const auto& [field, prefab] : Prefabs()) {
    if (!*prefab) faults.Fault(field, "must name an effect template");
  }
}

std::shared_ptr<VfxServiceSettings> VfxServiceSettings::Make(Authoring authoring) {
  auto settings = std::make_shared<VfxServiceSettings>();
  settings->_cannonShootVfxViewPrefab = std::move(authoring.cannonShoot);
  settings->_buildingSetVfxViewPrefab = std::move(authoring.buildingSet);
  settings->_buildingEconomySetVfxViewPrefab = std::move(authoring.buildingEconomySet);
  settings->_wallHitVfxViewPrefab = std::move(authoring.wallHit);
  settings->_unitDieVfxViewPrefab = std::move(authoring.unitDie);
  settings->_buildingMergeVfxViewPrefab = std::move(authoring.buildingMerge);
  settings->_buildingMergePreviewVfxViewPrefab = std::move(authoring.buildingMergePreview);
  return settings;
}

}  // namespace zor::vfx
