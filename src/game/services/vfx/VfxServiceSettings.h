/*
 * Keeps the effect templates as one content record and offers them in two ways: by getter for the
 * code that spawns effects, and as a list with field names for the checks. Both lead to the
 * record's own members, so the record must outlive their use. A new template needs a member, a
 * getter, a line in Describe and an entry in Prefabs, whose array size must grow with it.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"

namespace zor::vfx {

// The seven effect templates of the game's events; each root carries a VfxView.
class VfxServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "VfxServiceSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  [[nodiscard]] const engine::TemplateRef& CannonShootVfxViewPrefab() const {
    return _cannonShootVfxViewPrefab;
  }
  [[nodiscard]] const engine::TemplateRef& BuildingSetVfxViewPrefab() const {
    return _buildingSetVfxViewPrefab;
  }
  // Takes the place of the general building template when the placed building is of type ECONOMY.
  [[nodiscard]] const engine::TemplateRef& BuildingEconomySetVfxViewPrefab() const {
    return _buildingEconomySetVfxViewPrefab;
  }
  [[nodiscard]] const engine::TemplateRef& WallHitVfxViewPrefab() const {
    return _wallHitVfxViewPrefab;
  }
  [[nodiscard]] const engine::TemplateRef& UnitDieVfxViewPrefab() const {
    return _unitDieVfxViewPrefab;
  }
  [[nodiscard]] const engine::TemplateRef& BuildingMergeVfxViewPrefab() const {
    return _buildingMergeVfxViewPrefab;
  }
  // For the marks shown during a preview; unlike the other effects, these stay until they are
  // hidden.
  [[nodiscard]] const engine::TemplateRef& BuildingMergePreviewVfxViewPrefab() const {
    return _buildingMergePreviewVfxViewPrefab;
  }

  // Points at a member of the record instead of copying it, so it is valid only while that record
  // lives.
  struct NamedPrefab {
    std::string_view field;
    const engine::TemplateRef* prefab;
  };
  // Every template with its field name, in field order.
  [[nodiscard]] std::array<NamedPrefab, 7> Prefabs() const;

 private:
  engine::TemplateRef _cannonShootVfxViewPrefab;
  engine::TemplateRef _buildingSetVfxViewPrefab;
  engine::TemplateRef _buildingEconomySetVfxViewPrefab;
  engine::TemplateRef _wallHitVfxViewPrefab;
  engine::TemplateRef _unitDieVfxViewPrefab;
  engine::TemplateRef _buildingMergeVfxViewPrefab;
  engine::TemplateRef _buildingMergePreviewVfxViewPrefab;
};

}  // namespace zor::vfx
