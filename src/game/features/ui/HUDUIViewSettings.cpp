/*
 * Lists the main menu record's fields and faults a record without a template; the two tab sprites
 * are not checked.
 */
#include "game/features/ui/HUDUIViewSettings.h"

namespace zor::ui {

void HUDUIViewSettings::Describe(engine::Fields& f) {
  f.Field("_prefab", _prefab);
  f.Field("_bottomButtonSelectedSprite", _bottomButtonSelectedSprite);
  f.Field("_bottomButtonUnselectedSprite", _bottomButtonUnselectedSprite);
}

void HUDUIViewSettings::Validate(engine::Fields& f) {
  if (!_prefab) f.Fault("_prefab", "must name the main menu template");
}

}  // namespace zor::ui
