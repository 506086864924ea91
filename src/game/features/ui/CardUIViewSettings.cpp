/*
 * Maps the card settings to named record fields and checks their ranges. Validate reports every
 * bad field it finds rather than stopping at the first.
 */
#include "game/features/ui/CardUIViewSettings.h"

#include "engine/scene/Fields.h"

namespace zor::ui {

void CardUIViewSettings::Describe(engine::Fields& f) {
  f.Field("_basePrice", _basePrice);
  f.Field("_priceIncreasePerUpgrade", _priceIncreasePerUpgrade);
  f.Field("_canAffordCanvasGroupAlpha", _canAffordCanvasGroupAlpha);
  f.Field("_cantAffordCanvasGroupAlpha", _cantAffordCanvasGroupAlpha);
  f.Field("_canAffordTextColor", _canAffordTextColor);
  f.Field("_cantAffordTextColor", _cantAffordTextColor);
}

void CardUIViewSettings::Validate(engine::Fields& f) {
  if (_basePrice < 0) f.Fault("_basePrice", "must be 0 or more");
  // A step of 0 is allowed and keeps the price flat however many purchases are made.
  if (_priceIncreasePerUpgrade < 0) f.Fault("_priceIncreasePerUpgrade", "must be 0 or more");
  // Both alphas share one range check; the pair carries the field name so the fault points at the
  // right one. The bounds 0 and 1 themselves pass.
  for (const auto& [name, alpha] :
       {std::pair{"_canAffordCanvasGroupAlpha", _canAffordCanvasGroupAlpha},
        std::pair{"_cantAffordCanvasGroupAlpha", _cantAffordCanvasGroupAlpha}}) {
    if (alpha < 0.0f || alpha > 1.0f) f.Fault(name, "must be from 0 to 1");
  }
}

}  // namespace zor::ui
