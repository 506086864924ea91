/*
 * Gives the damage-bonus text its own record type; template and pool size come from
 * UIEffectSettings.
 */
#pragma once

#include <string_view>

#include "game/features/ui/effects/UIEffectSettings.h"

namespace zor::ui {

class DamageAddedUIViewSettings : public UIEffectSettings {
 public:
  static constexpr std::string_view kRecordType = "DamageAddedUIViewSettings";
};

}  // namespace zor::ui
