/*
 * Loads one turning row and matches it against a direction approximately, since exact comparison
 * of float vectors could fail on rounding alone.
 */
#include "game/features/buildings/models/BuildingDirectionChange.h"

#include "engine/math/Rotation.h"
#include "engine/scene/Fields.h"

namespace zor::buildings {

void BuildingDirectionChange::Describe(engine::Fields& fields) {
  fields.Field("_current", _current);
  fields.Field("_next", _next);
  fields.Field("_isTape", _isTape);
}

bool BuildingDirectionChange::AppliesTo(const glm::vec3& direction) const {
  return engine::ApproximatelyEqual(_current, direction);
}

}  // namespace zor::buildings
