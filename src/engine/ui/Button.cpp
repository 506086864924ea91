/*
 * Tracks whether the button is held and shows that as a tint on its graphic. Pointer events and
 * OnDisable change the state and refresh the tint at once; Update refreshes it every time as well,
 * which picks up changes to the flag or to a canvas group.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Button::Describe(Fields& fields) {
  fields.Field("_interactable", _interactable);
  fields.Field("_targetGraphic", _targetGraphic);
  fields.Field("_pressedTint", _pressedTint);
  fields.Field("_disabledTint", _disabledTint);
}

void Button::Awake() {
  // A graphic that is already set wins over the one on this object.
  if (!_targetGraphic) _targetGraphic = GetGameObject().GetComponent<Graphic>();
  ShowState();
}

void Button::Update(float /*deltaTime*/) { ShowState(); }

void Button::OnDisable() {
  // Otherwise the button could come back still looking pressed.
  _held = false;
  ShowState();
}

bool Button::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::Press() {
  if (IsInteractable()) _onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  // A press that begins while the button is unusable does not count as held.
  _held = IsInteractable();
  ShowState();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
  _held = false;
  ShowState();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) { Press(); }

void Button::ShowState() {
  Graphic* graphic = _targetGraphic.Get();
  if (graphic == nullptr) return;
  if (!_interactable || !CanvasGroup::AllowsInteraction(GetGameObject())) {
    graphic->SetStateTint(_disabledTint);
  } else {
    graphic->SetStateTint(_held ? _pressedTint : glm::vec4(1.0f));
  }
}

}  // namespace engine::ui
