/*
 * Ties the HUD's screen settings to content data and reports a record that lacks one the HUD
 * needs. Describe hands each member to engine::Fields under the member's own name, and Validate
 * reports faults under those same names, so a fault points at the key to fill in. The view
 * settings headers are included here because the class header only forward-declares those types. A
 * new screen needs a line in Describe and, unless it is optional, one in Validate.
 */
#include "game/services/ui/HUDUIServiceSettings.h"

#include "game/features/ui/FightUIViewSettings.h"
#include "game/features/ui/HUDUIViewSettings.h"
#include "game/features/ui/MatchmakingUIViewSettings.h"
#include "game/features/ui/effects/AddedUnitTextUIViewSettings.h"
#include "game/features/ui/effects/CantAffordEffectUIViewSettings.h"
#include "game/features/ui/effects/ClassChangeUIViewSettings.h"
#include "game/features/ui/effects/DamageAddedUIViewSettings.h"
#include "game/features/ui/effects/DamageTakenTextUIViewSettings.h"
#include "game/features/ui/effects/EconomyBuildingTokensAddedEffectUIViewSettings.h"
#include "game/features/ui/effects/HealthAddedUIViewSettings.h"

namespace zor::ui {

void HUDUIServiceSettings::Describe(engine::Fields& f) {
  f.Field("_hudUIViewSettings", _hudUIViewSettings);
  f.Field("_fightUIViewSettings", _fightUIViewSettings);
  f.Field("_matchmakingUIViewSettings", _matchmakingUIViewSettings);
  f.Field("_victoryUIViewPrefab", _victoryUIViewPrefab);
  f.Field("_defeatUIViewPrefab", _defeatUIViewPrefab);
  f.Field("_hintUIViewPrefab", _hintUIViewPrefab);
  f.Field("_tooltipUIViewPrefab", _tooltipUIViewPrefab);
  f.Field("_addedUnitTextUIViewSettings", _addedUnitTextUIViewSettings);
  f.Field("_cantAffordEffectUIViewSettings", _cantAffordEffectUIViewSettings);
  f.Field("_classChangeUIViewSettings", _classChangeUIViewSettings);
  f.Field("_damageTakenTextUIViewSettings", _damageTakenTextUIViewSettings);
  f.Field("_economyBuildingTokensAddedEffectUIViewSettings",
          _economyBuildingTokensAddedEffectUIViewSettings);
  f.Field("_healthAddedUIViewSettings", _healthAddedUIViewSettings);
  f.Field("_damageAddedUIViewSettings", _damageAddedUIViewSettings);
}

// The HUD makes every screen at start; a missing one would leave the game without it.
void HUDUIServiceSettings::Validate(engine::Fields& f) {
  // Takes a ready bool, so pointers and templates can share one message. It reports and goes on: a
  // record without the victory and the defeat template gets two faults from one pass.
  const auto require = [&f](bool present, const char* field) {
    if (!present) f.Fault(field, "must be set: the HUD makes this screen at start");
  };
  require(_hudUIViewSettings != nullptr, "_hudUIViewSettings");
  require(_fightUIViewSettings != nullptr, "_fightUIViewSettings");
  require(_matchmakingUIViewSettings != nullptr, "_matchmakingUIViewSettings");
  // A TemplateRef is held by value, not by pointer, so it is tested through its conversion to bool
  // instead of against nullptr.
  require(static_cast<bool>(_victoryUIViewPrefab), "_victoryUIViewPrefab");
  require(static_cast<bool>(_defeatUIViewPrefab), "_defeatUIViewPrefab");
  // The hint and tooltip templates get no check before this line because they are optional;
  // requiring them would fault a record that is meant to go without them.
  require(_addedUnitTextUIViewSettings != nullptr, "_addedUnitTextUIViewSettings");
  require(_cantAffordEffectUIViewSettings != nullptr, "_cantAffordEffectUIViewSettings");
  require(_classChangeUIViewSettings != nullptr, "_classChangeUIViewSettings");
  require(_damageTakenTextUIViewSettings != nullptr, "_damageTakenTextUIViewSettings");
  require(_economyBuildingTokensAddedEffectUIViewSettings != nullptr,
          "_economyBuildingTokensAddedEffectUIViewSettings");
  require(_healthAddedUIViewSettings != nullptr, "_healthAddedUIViewSettings");
  require(_damageAddedUIViewSettings != nullptr, "_damageAddedUIViewSettings");
}

}  // namespace zor::ui
