/*
 * Gives the class-change text its own record type; template and pool size come from
 * UIEffectSettings.
 */
#pragma once

#include <string_view>

#include "game/features/ui/effects/UIEffectSettings.h"

namespace zor::ui {

class ClassChangeUIViewSettings : public UIEffectSettings {
 public:
  static constexpr std::string_view kRecordType = "ClassChangeUIViewSettings";
};

}  // namespace zor::ui
