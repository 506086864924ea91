/*
 * Declares a shape's fields for reading and writing and, when reading, faults measures that leave
 * it without area.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine::physics {

void ColliderShape::Describe(Fields& fields) {
  fields.Field("_shape", kind, {"Circle", "Box"});
  fields.Field("_radius", radius);
  fields.Field("_size", size);
  fields.Field("_center", center);
  if (!fields.IsReading()) return;
  // The negated comparison also catches NaN, and only the chosen kind's measure is checked.
  if (kind == Kind::Circle && !(radius > 0.0f)) fields.Fault("_radius", "must be greater than 0");
  if (kind == Kind::Box && !(size.x > 0.0f && size.y > 0.0f)) {
    fields.Fault("_size", "both sides must be greater than 0");
  }
}

float ColliderShape::ThinnestExtent() const {
  return kind == Kind::Circle ? 2.0f * radius : std::min(size.x, size.y);
}

}  // namespace engine::physics
