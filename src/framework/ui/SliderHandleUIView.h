#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace zor::core {

class InteractableSliderUIView;

// The handle of a draggable slider. It slides along the middle 90% of its parent's width at
// its own height: while a press that began on it lasts, it follows the pointer's x within
// those limits and tells its slider the share of the way it is at.
class SliderHandleUIView : public engine::Component,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler {
 public:
  static constexpr float SIZE_MULTIPLIER = 0.9f;

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update(float deltaTime) override;
  void OnDisable() override { _isHeld = false; }

  // Puts the handle at the position for t, clamped to 0..1.
  void SetValue(float t);
  [[nodiscard]] bool IsHeld() const { return _isHeld; }

  void OnPointerDown(const engine::ui::PointerEvent& event) override;
  void OnPointerUp(const engine::ui::PointerEvent& event) override;

 private:
  // Reads the limits from the parent's rectangle once, before the handle is first used.
  void Measure();

  engine::Ref<InteractableSliderUIView> _slider;
  bool _measured = false;
  float _y = 0.0f;
  float _usableWidth = 0.0f;
  float _leftLimit = 0.0f;
  float _rightLimit = 0.0f;
  glm::vec3 _zeroPosition{0.0f};
  glm::vec3 _onePosition{0.0f};
  bool _isHeld = false;
};

}  // namespace zor::core
