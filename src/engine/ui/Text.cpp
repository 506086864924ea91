/*
 * Maps a label's settings to named fields on top of those of Graphic, and checks the numbers after
 * reading.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Fields.h"

namespace engine::ui {

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Field("_text", _text);
  fields.Field("_fontSize", _fontSize);
  // The names follow the order of the TextAlignment enumerators.
  fields.Field("_alignment", _alignment,
               {"UPPER_LEFT", "UPPER_CENTER", "UPPER_RIGHT", "MIDDLE_LEFT", "MIDDLE_CENTER",
                "MIDDLE_RIGHT", "LOWER_LEFT", "LOWER_CENTER", "LOWER_RIGHT"});
  fields.Field("_bold", _bold);
  fields.Field("_wrap", _wrap);
  fields.Field("_outlineWidth", _outlineWidth);
  fields.Field("_outlineColor", _outlineColor);
  if (!fields.IsReading()) return;
  // Written as a negated comparison so that NaN is rejected as well.
  if (!(_fontSize > 0.0f)) fields.Fault("_fontSize", "must be greater than 0");
  if (!(_outlineWidth >= 0.0f)) fields.Fault("_outlineWidth", "must not be negative");
}

}  // namespace engine::ui
