#pragma once

#include <glm/vec2.hpp>

namespace engine::ui {

// What a UI pointer handler is told. Positions are game points: logical pixels, y up.
struct PointerEvent {
  glm::vec2 position{0.0f};       // the pointer now
  glm::vec2 pressPosition{0.0f};  // where the press began
};

}  // namespace engine::ui
