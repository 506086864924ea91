/*
 * Gives the damage-taken text its own record type and its own name for the template field.
 */
#pragma once

#include <string_view>

#include "game/features/ui/effects/UIEffectSettings.h"

namespace zor::ui {

class DamageTakenTextUIViewSettings : public UIEffectSettings {
 public:
  static constexpr std::string_view kRecordType = "DamageTakenTextUIViewSettings";

  [[nodiscard]] const engine::TemplateRef& DamageTakenTextUIViewPrefab() const { return Prefab(); }

 protected:
  // The base's Describe and Validate both call this, so reading and faults use the same name.
  [[nodiscard]] std::string_view PrefabFieldName() const override {
    return "_damageTakenTextUIViewPrefab";
  }
};

}  // namespace zor::ui
