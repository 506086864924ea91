/*
 * Turns a held pointer into a slider value and a slider value into a handle position. Both
 * directions use limits that Measure takes once from the parent's rectangle. Pointer events only
 * set the held flag; Update does the moving and reports the share to the slider, which does not
 * call back into the handle.
 */
#include "framework/ui/SliderHandleUIView.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/InteractableSliderUIView.h"

namespace zor::core {

void SliderHandleUIView::Describe(engine::Fields& fields) { fields.Field("_slider", _slider); }

void SliderHandleUIView::Start() { Measure(); }

void SliderHandleUIView::Measure() {
  if (_measured) return;
  // Set before the parent is checked, so a handle without a parent rectangle does not try again;
  // its usable width stays 0 and Update ignores drags.
  _measured = true;
  engine::Transform& t = GetTransform();
  _y = t.Position().y;
  const engine::Transform* parent = t.Parent();
  const auto* parentRect = parent != nullptr
                               ? parent->GetGameObject().GetComponent<engine::ui::RectTransform>()
                               : nullptr;
  if (parentRect == nullptr) return;
  // Measured in world units, the units the handle moves and the pointer is read in.
  const auto corners = parentRect->WorldCorners();
  // A parent 200 wide centred at x = 100 gives a usable width of 180 and limits of 10 and 190.
  _usableWidth = SIZE_MULTIPLIER * glm::length(corners[3] - corners[0]);
  const float centre = parent->TransformPoint(glm::vec3(parentRect->LocalRect().Center(), 0.0f)).x;
  _zeroPosition = {centre - _usableWidth / 2.0f, _y, 0.0f};
  _onePosition = {centre + _usableWidth / 2.0f, _y, 0.0f};
  _leftLimit = _zeroPosition.x;
  _rightLimit = _onePosition.x;
}

void SliderHandleUIView::SetValue(float t) {
  // A slider may set a value before Start has run, so the limits are measured here if needed.
  Measure();
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  GetTransform().SetPosition(_zeroPosition + clamped * (_onePosition - _zeroPosition));
}

void SliderHandleUIView::OnPointerDown(const engine::ui::PointerEvent& /*event*/) {
  _isHeld = true;
}

void SliderHandleUIView::OnPointerUp(const engine::ui::PointerEvent& /*event*/) { _isHeld = false; }

void SliderHandleUIView::Update(float /*deltaTime*/) {
  const engine::Input* input = GetScene().Context().input;
  // The width check also guards the division below.
  if (!_isHeld || input == nullptr || _usableWidth <= 0.0f) return;
  const float x = std::clamp(input->PointerPosition().x, _leftLimit, _rightLimit);
  const glm::vec3 position = GetTransform().Position();
  GetTransform().SetPosition({x, position.y, position.z});
  // With limits of 10 and 190, a pointer at x = 55 gives 45 / 180 = 0.25.
  if (InteractableSliderUIView* slider = _slider.Get())
    slider->SetValueFromHandle((x - _leftLimit) / _usableWidth);
}

}  // namespace zor::core
