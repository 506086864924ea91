/*
 * Describes an image's fields on top of those of Graphic and checks, when reading, that the fill
 * settings agree with each other.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine::ui {

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Field("_sprite", _sprite);
  fields.Field("_fillMethod", _fillMethod, {"HORIZONTAL", "VERTICAL", "RADIAL_360"});
  fields.Field("_fillOrigin", _fillOrigin, {"BOTTOM", "RIGHT", "TOP", "LEFT"});
  fields.Field("_fillClockwise", _fillClockwise);
  fields.Field("_fillAmount", _fillAmount);
  if (!fields.IsReading()) return;
  // The negated test also catches NaN.
  if (!(_fillAmount >= 0.0f && _fillAmount <= 1.0f))
    fields.Fault("_fillAmount", "must be between 0 and 1");
  // Only the two straight fills restrict the origin; RADIAL_360 accepts all four edges.
  const bool sideways =
      _fillOrigin == ImageFillOrigin::LEFT || _fillOrigin == ImageFillOrigin::RIGHT;
  if (_fillMethod == ImageFillMethod::HORIZONTAL && !sideways) {
    fields.Fault("_fillOrigin", "a HORIZONTAL fill starts LEFT or RIGHT");
  }
  if (_fillMethod == ImageFillMethod::VERTICAL && sideways) {
    fields.Fault("_fillOrigin", "a VERTICAL fill starts BOTTOM or TOP");
  }
}

// Code may pass a ratio that overshoots: 1.3 is stored as 1 and -0.2 as 0.
void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace engine::ui
