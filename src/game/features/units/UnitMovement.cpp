#include "game/features/units/UnitMovement.h"

#include <cmath>

namespace zor::units {

glm::vec3 UnitVector(const glm::vec3& v) {
  const float length = std::sqrt(SquaredLength(v));
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

glm::vec3 LimitStep(const glm::vec3& step, float maxPerFramePositionDelta) {
  if (SquaredLength(step) > maxPerFramePositionDelta)
    return UnitVector(step) * maxPerFramePositionDelta;
  return step;
}

}  // namespace zor::units
