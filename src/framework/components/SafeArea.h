#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace zor::core {

// Keeps its UI rectangle inside the device's safe area by anchoring it there. A desktop
// window has no cut-outs, so its safe area is the whole screen.
class SafeArea : public engine::Component {
 public:
  void Start() override;
  void Update(float deltaTime) override;

  // Anchors the rectangle to `area` (x, y, width, height in pixels) of a `screen`-sized screen.
  void Apply(glm::vec2 screen, glm::vec4 area);

 private:
  void Refresh();

  glm::vec2 _lastScreen{0.0f};
  glm::vec4 _lastArea{0.0f};
};

}  // namespace zor::core
