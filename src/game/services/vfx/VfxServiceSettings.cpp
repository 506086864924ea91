/*
 * Names the effect templates twice, once in Describe and once as the list in Prefabs, which
 * Validate and the content check walk; a new template has to go into both.
 */
#include "game/services/vfx/VfxServiceSettings.h"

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

// The pointers lead into this record, so the list must not outlive it. The size and the entries
// must change together: a missing entry would be filled with a null prefab pointer, which Validate
// dereferences.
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
    // The star reaches the TemplateRef behind the pointer; testing prefab alone would only ask
    // whether the pointer is set.
    if (!*prefab) faults.Fault(field, "must name an effect template");
  }
}

}  // namespace zor::vfx
