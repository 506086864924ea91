/*
 * Passes trigger enter and exit events through Notify to the listeners whose tag equals the other
 * object's tag, and scales the view for a player.
 */
#include "framework/components/ActionArea.h"

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "framework/components/ScalerView.h"
#include "framework/components/Tags.h"

namespace zor::core {

void ActionArea::Describe(engine::Fields& fields) {
  fields.Field("_scalerView", _scalerView);
  fields.Field("_spriteRenderer", _spriteRenderer);
}

// Read once, so a scaler view set after Awake is not used.
void ActionArea::Awake() { _hasScalerView = static_cast<bool>(_scalerView); }

void ActionArea::OnTriggerEnter(engine::GameObject& other) { Notify(other, true); }

void ActionArea::OnTriggerExit(engine::GameObject& other) { Notify(other, false); }

void ActionArea::Notify(engine::GameObject& other, bool entered) {
  const std::string tag = other.Tag();
  // Last to first, so a listener may remove itself from inside its action.
  for (std::size_t i = _triggerListeners.size(); i-- > 0;) {
    // An action may remove several listeners. If the one at index 2 of three removes two, one is
    // left, so index 1 is skipped and index 0 still runs.
    if (i >= _triggerListeners.size()) continue;
    // A copy, so the action stays alive while it runs even if it removes its own listener.
    const ActionAreaTrigger listener = _triggerListeners[i];
    if (listener.Tag() != tag) continue;
    if (entered) {
      listener.InvokeOnEntered(other);
    } else {
      listener.InvokeOnExited(other);
    }
    if (_hasScalerView && tag == Tags::PLAYER && _scalerView) _scalerView->Scale(entered);
  }
}

void ActionArea::ToggleVisibility(bool visible) {
  if (_spriteRenderer) _spriteRenderer->SetEnabled(visible);
}

void ActionArea::SetActive(bool active) { GetGameObject().SetActive(active); }

}  // namespace zor::core
