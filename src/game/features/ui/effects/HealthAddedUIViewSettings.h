/*
 * Gives the health-bonus text its own record type; template and pool size come from
 * UIEffectSettings.
 */
#pragma once

#include <string_view>

#include "game/features/ui/effects/UIEffectSettings.h"

namespace zor::ui {

class HealthAddedUIViewSettings : public UIEffectSettings {
 public:
  static constexpr std::string_view kRecordType = "HealthAddedUIViewSettings";
};

}  // namespace zor::ui
