/*
 * Shortens a unit's step when it exceeds the per-frame limit, keeping the step's direction.
 */
#include "game/features/units/UnitMovement.h"

#include <cmath>

namespace zor::units {

glm::vec3 LimitStep(const glm::vec3& step, float maxPerFramePositionDelta) {
  if (SquaredLength(step) > maxPerFramePositionDelta)
    return UnitVector(step) * maxPerFramePositionDelta;
  return step;
}

}  // namespace zor::units
