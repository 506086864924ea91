/*
 * Lists the fight screen record's two references by field name and reports a fault for each one
 * left unset.
 */
#include "game/features/ui/FightUIViewSettings.h"

#include "game/features/ui/FightUserUIViewSettings.h"

namespace zor::ui {

void FightUIViewSettings::Describe(engine::Fields& f) {
  f.Field("_prefab", _prefab);
  f.Field("_fightUserUIViewSettings", _fightUserUIViewSettings);
}

void FightUIViewSettings::Validate(engine::Fields& f) {
  // The two checks are independent, so a record missing both references faults on both.
  if (!_prefab) f.Fault("_prefab", "names no template");
  if (_fightUserUIViewSettings == nullptr) f.Fault("_fightUserUIViewSettings", "names no record");
}

}  // namespace zor::ui
