#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {

enum class LayoutDirection { VERTICAL, HORIZONTAL };

// Lines up the active children of its object in sibling order: a vertical group stacks them
// from the top down, a horizontal one from the left. It drives their anchors, pivot and
// position (authored values are overridden); each keeps its own size along the line, and with
// `_stretchAcross` also takes the group's inner size across it. Laid out every frame before
// input and drawing, so lines added in code (console history) fall into place.
class LayoutGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  [[nodiscard]] LayoutDirection Direction() const { return _direction; }
  void SetDirection(LayoutDirection direction) { _direction = direction; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  // Left, right, top, bottom.
  void SetPadding(const glm::vec4& padding) { _padding = padding; }
  void SetStretchAcross(bool stretch) { _stretchAcross = stretch; }

  // Places the children now.
  void Arrange();

 private:
  LayoutDirection _direction = LayoutDirection::VERTICAL;
  float _spacing = 0.0f;
  glm::vec4 _padding{0.0f};
  bool _stretchAcross = true;
};

}  // namespace engine::ui
