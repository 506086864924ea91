/*
 * Runs as a scene system before the component updates and turns pointer and keyboard state into
 * calls on UI handlers. A press is raycast once and its release and click handlers are remembered
 * until the pointer goes up, when a second raycast decides whether the click counts. Keys go to
 * the selected object's input field after the pointer has been dealt with, so a field focused by a
 * press already gets that frame's typing.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/InputField.h"

namespace engine::ui {

namespace {

// Depth first, a parent before its children; an inactive object hides its whole subtree from the
// search.
EventSystem* FindIn(GameObject& object) {
  if (!object.ActiveSelf()) return nullptr;
  if (auto* system = object.GetComponent<EventSystem>(); system != nullptr && system->Enabled()) {
    return system;
  }
  const Transform& t = object.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    if (EventSystem* found = FindIn(t.GetChild(i).GetGameObject())) return found;
  }
  return nullptr;
}

}  // namespace

void EventSystem::OnEnable() { GetScene().AddSystem(*this, SceneSystem::Phase::BeforeUpdate); }

void EventSystem::OnDisable() {
  GetScene().RemoveSystem(*this);
  // Forgets a press in progress, so its release is not delivered after the system is enabled
  // again. The selection is kept.
  _upTarget.Reset();
  _clickTarget.Reset();
}

EventSystem* EventSystem::Of(const Scene& scene) {
  for (Transform* root : scene.Roots()) {
    if (EventSystem* found = FindIn(root->GetGameObject())) return found;
  }
  return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* previous = _selected.Get();
  if (previous == object) return;
  // Stored before the refreshes below, because a field's Refresh asks this system whether it is
  // selected.
  _selected = object;
  // Fields show the caret only while selected.
  for (GameObject* changed : {previous, object}) {
    if (changed == nullptr) continue;
    if (auto* field = changed->GetComponent<InputField>()) field->Refresh();
  }
}

void EventSystem::Step(float /*deltaTime*/, float unscaledDeltaTime) {
  const Input* input = GetScene().Context().input;
  if (input == nullptr) return;
  if (input->PointerDown()) PointerDown(input->PointerPosition());
  if (input->PointerUp()) PointerUp(input->PointerPosition());
  GameObject* selected = _selected.Get();
  if (selected != nullptr && selected->ActiveInHierarchy()) {
    if (auto* field = selected->GetComponent<InputField>(); field != nullptr && field->Enabled()) {
      field->ProcessInput(*input, unscaledDeltaTime);
    }
  }
}

void EventSystem::PointerDown(glm::vec2 position) {
  _raycaster.RaycastAll(GetScene(), position, _hits);
  GameObject* top = _hits.empty() ? nullptr : _hits.front().gameObject;
  _pressPosition = position;
  const PointerEvent event{position, position};
  const auto up = UIRaycaster::FindHandler<IPointerUpHandler>(top);
  const auto click = UIRaycaster::FindHandler<IPointerClickHandler>(top);
  _upTarget = up.component;
  _clickTarget = click.component;
  // A press on nothing selectable clears the selection (a field loses the focus).
  SetSelectedGameObject(nullptr);
  // Must follow the clearing above: a field selects itself in its OnPointerDown, and clearing
  // afterwards would take the focus away again.
  if (const auto down = UIRaycaster::FindHandler<IPointerDownHandler>(top);
      down.handler != nullptr) {
    down.handler->OnPointerDown(event);
  }
}

void EventSystem::PointerUp(glm::vec2 position) {
  const PointerEvent event{position, _pressPosition};
  Component* upTarget = _upTarget.Get();
  Component* pressed = _clickTarget.Get();
  // Both targets are cleared before any handler runs, so one press gives at most one release and
  // one click.
  _upTarget.Reset();
  _clickTarget.Reset();
  if (upTarget != nullptr && upTarget->Enabled())
    dynamic_cast<IPointerUpHandler*>(upTarget)->OnPointerUp(event);
  if (pressed == nullptr || !pressed->IsActiveAndEnabled()) return;
  _raycaster.RaycastAll(GetScene(), position, _hits);
  GameObject* top = _hits.empty() ? nullptr : _hits.front().gameObject;
  // Compares the handling component and not the object hit, so a press on a button's label
  // released on its icon still clicks the button.
  if (const auto click = UIRaycaster::FindHandler<IPointerClickHandler>(top);
      click.component == pressed) {
    click.handler->OnPointerClick(event);
  }
}

}  // namespace engine::ui
