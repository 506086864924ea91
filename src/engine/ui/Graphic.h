#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {

// Something a canvas draws (an Image or a Text). Colours are linear 0..1 with straight
// alpha. Raycast targets are what presses and the UI hit test find.
class Graphic : public Component {
 public:
  void Describe(Fields& fields) override;

  [[nodiscard]] const glm::vec4& Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }
  [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  // A multiplier a control puts on its graphic to show its state (pressed, disabled); not
  // authored, and separate from the colour the game sets.
  [[nodiscard]] const glm::vec4& StateTint() const { return _stateTint; }
  void SetStateTint(const glm::vec4& tint) { _stateTint = tint; }

 protected:
  explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

 private:
  glm::vec4 _color{1.0f};
  glm::vec4 _stateTint{1.0f};
  bool _raycastTarget;
};

}  // namespace engine::ui
