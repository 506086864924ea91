/*
 * Lists the power bar colours and thresholds and checks the limits that FightUserUIView::SetPower
 * relies on.
 */
#include "game/features/ui/FightUserUIViewSettings.h"

#include "engine/scene/Fields.h"

namespace zor::ui {

void FightUserUIViewSettings::Describe(engine::Fields& f) {
  f.Field("_powerColors", _powerColors);
  f.Field("_healthThreshold", _healthThreshold);
  f.Field("_damageThreshold", _damageThreshold);
}

void FightUserUIViewSettings::Validate(engine::Fields& f) {
  // A bar shows one colour over the one before it.
  if (_powerColors.size() < 2) f.Fault("_powerColors", "needs at least 2 colours");
  // SetPower divides by the threshold. The test is negated so that NaN, for which any comparison
  // with > is false, is reported too.
  if (!(_healthThreshold > 0.0f)) f.Fault("_healthThreshold", "must be above 0");
  if (!(_damageThreshold > 0.0f)) f.Fault("_damageThreshold", "must be above 0");
}

}  // namespace zor::ui
