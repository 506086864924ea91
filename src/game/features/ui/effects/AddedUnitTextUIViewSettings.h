/*
 * Gives the added-unit mark its own record type; template and pool size come from
 * UIEffectSettings.
 */
#pragma once

#include <string_view>

#include "game/features/ui/effects/UIEffectSettings.h"

namespace zor::ui {

class AddedUnitTextUIViewSettings : public UIEffectSettings {
 public:
  static constexpr std::string_view kRecordType = "AddedUnitTextUIViewSettings";
};

}  // namespace zor::ui
