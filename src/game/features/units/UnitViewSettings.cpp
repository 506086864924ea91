/*
 * Ties the view settings to the field names used in content and checks the two scale values that
 * must be positive. The minimum and maximum scales, the flash durations and the colours go
 * unchecked.
 */
#include "game/features/units/UnitViewSettings.h"

#include "engine/scene/Fields.h"

namespace zor::units {

void UnitViewSettings::Describe(engine::Fields& f) {
  f.Field("_minScaleMultiplier", _minScaleMultiplier);
  f.Field("_maxScaleMultiplier", _maxScaleMultiplier);
  f.Field("_healthScaleMultiplierLimit", _healthScaleMultiplierLimit);
  f.Field("_fightFlashDuration", _fightFlashDuration);
  f.Field("_waveFlashDuration", _waveFlashDuration);
  f.Field("_fightScaleMultiplier", _fightScaleMultiplier);
  f.Field("_yourTeamColor", _yourTeamColor);
  f.Field("_enemyTeamColor", _enemyTeamColor);
}

void UnitViewSettings::Validate(engine::Fields& f) {
  // The limit divides a health value.
  if (_healthScaleMultiplierLimit <= 0.0f)
    f.Fault("_healthScaleMultiplierLimit", "must be above 0");
  // Zero counts as a fault too, so 0.01 passes while 0 and -1 do not.
  if (_fightScaleMultiplier <= 0.0f) f.Fault("_fightScaleMultiplier", "must be above 0");
}

}  // namespace zor::units
