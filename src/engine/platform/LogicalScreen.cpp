#include "engine/platform/LogicalScreen.h"

namespace engine {

LogicalScreen::LogicalScreen(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return;
  _scale = static_cast<float>(windowWidth) / kWidth;
  _height = kWidth * static_cast<float>(windowHeight) / static_cast<float>(windowWidth);
}

glm::vec2 LogicalScreen::WindowToGame(glm::vec2 windowPoint) const {
  const glm::vec2 logical = windowPoint / _scale;
  return {logical.x, _height - logical.y};
}

}  // namespace engine
