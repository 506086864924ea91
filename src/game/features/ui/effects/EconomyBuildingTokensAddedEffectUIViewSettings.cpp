/*
 * Adds the flight time to the fields and checks of the base record.
 */
#include "game/features/ui/effects/EconomyBuildingTokensAddedEffectUIViewSettings.h"

namespace zor::ui {

void EconomyBuildingTokensAddedEffectUIViewSettings::Describe(engine::Fields& f) {
  UIEffectSettings::Describe(f);
  f.Field("_animationDuration", _animationDuration);
}

void EconomyBuildingTokensAddedEffectUIViewSettings::Validate(engine::Fields& f) {
  UIEffectSettings::Validate(f);
  // Negated so that NaN is faulted too, along with 0 and negative values.
  if (!(_animationDuration > 0.0f)) f.Fault("_animationDuration", "must be above 0");
}

}  // namespace zor::ui
