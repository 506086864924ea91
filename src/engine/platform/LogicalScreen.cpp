/*
 * Fits the portrait screen into a window with one uniform scale and a centring offset, which
 * WindowToGame undoes.
 */
#include "engine/platform/LogicalScreen.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

LogicalScreen::LogicalScreen(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return;
  const glm::vec2 window(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
  // A 1920 x 1080 window gives 607.5, raised to 1920; the scale is then min(1.78, 0.5625) =
  // 0.5625, leaving side bars.
  _height = std::clamp(kWidth * window.y / window.x, kDefaultHeight, kMaxHeight);
  _scale = std::min(window.x / kWidth, window.y / _height);
  // Whole pixels, so the drawn area and the pointer mapping agree exactly.
  _offset = glm::round((window - glm::vec2(kWidth, _height) * _scale) * 0.5f);
}

glm::vec2 LogicalScreen::WindowToGame(glm::vec2 windowPoint) const {
  const glm::vec2 logical = (windowPoint - _offset) / _scale;
  return {logical.x, _height - logical.y};
}

}  // namespace engine
