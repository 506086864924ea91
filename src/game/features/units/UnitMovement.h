#pragma once

#include <cmath>
#include <glm/glm.hpp>

namespace zor::units {

// The vector arithmetic every phase moves units with, written once so each computes it
// operand for operand the same way.

[[nodiscard]] inline float SquaredLength(const glm::vec3& v) {
  return v.x * v.x + v.y * v.y + v.z * v.z;
}
// v divided by its length, or zero for a length of 1e-5 or less. Inline: every walking unit
// takes one a step.
[[nodiscard]] inline glm::vec3 UnitVector(const glm::vec3& v) {
  const float length = std::sqrt(SquaredLength(v));
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}
// The step limit: a step whose squared length is above the setting is cut to the setting's
// length.
[[nodiscard]] glm::vec3 LimitStep(const glm::vec3& step, float maxPerFramePositionDelta);

}  // namespace zor::units
