/*
 * Tests a point by expressing it as fractions of the rectangle's two edges.
 */
#include "engine/ui/UIElement.h"

#include <cmath>

namespace engine::ui {

bool UIElement::Contains(glm::vec2 point) const {
  const glm::vec2 across = corners[3] - corners[0];
  const glm::vec2 up = corners[1] - corners[0];
  const float det = across.x * up.y - across.y * up.x;
  // Edges that span almost no area contain nothing, which also avoids dividing by zero.
  if (std::abs(det) < 1e-6f) return false;
  const glm::vec2 d = point - corners[0];
  const float u = (d.x * up.y - d.y * up.x) / det;
  const float v = (across.x * d.y - across.y * d.x) / det;
  return u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
}

}  // namespace engine::ui
