#pragma once

#include <array>
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

// One active UI object as a frame sees it, after layout.
struct UIElement {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;      // the enabled Image or Text on the object, if any
  const Canvas* canvas = nullptr;  // the root canvas it is drawn with
  // Screen corners (game points: logical pixels, y up): bottom-left, top-left, top-right,
  // bottom-right of the rectangle.
  std::array<glm::vec2, 4> corners{};
  float pixelsPerUnit = 1.0f;  // screen pixels per local unit, for font sizes
  float alpha = 1.0f;          // product of the canvas groups above and on it
  bool blocksRaycasts = true;  // no canvas group on the way lets presses through

  [[nodiscard]] glm::vec2 Center() const { return (corners[0] + corners[2]) * 0.5f; }
  // Whether a screen point lies inside the (possibly rotated) rectangle.
  [[nodiscard]] bool Contains(glm::vec2 point) const;
};

}  // namespace engine::ui
