/*
 * Passes the settings shared by the graphics to the field description.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine::ui {

void Graphic::Describe(Fields& fields) {
  fields.Field("_color", _color);
  fields.Field("_raycastTarget", _raycastTarget);
}

}  // namespace engine::ui
