/*
 * Reads and checks the fields shared by the effect records.
 */
#include "game/features/ui/effects/UIEffectSettings.h"

namespace zor::ui {

void UIEffectSettings::Describe(engine::Fields& f) {
  f.Field(PrefabFieldName(), _prefab);
  f.Field("_poolSize", _poolSize);
}

void UIEffectSettings::Validate(engine::Fields& f) {
  if (!_prefab) f.Fault(PrefabFieldName(), "names no template");
  // 0 is valid: the pool then makes its instances on demand.
  if (_poolSize < 0) f.Fault("_poolSize", "must not be negative");
}

}  // namespace zor::ui
