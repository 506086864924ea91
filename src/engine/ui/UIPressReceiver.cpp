/*
 * Finds the control behind a press by taking the topmost raycast hit and climbing its parents for
 * a handler. Targets below the topmost one are not considered.
 */
#include "engine/ui/UIPressReceiver.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIRaycaster.h"

namespace engine::ui {

namespace {

// Buttons and input fields answer for themselves; other controls need only be active and enabled.
bool IsUsable(const Component& control) {
  if (const auto* button = dynamic_cast<const Button*>(&control)) return button->IsInteractable();
  if (const auto* field = dynamic_cast<const InputField*>(&control)) return field->IsInteractable();
  return control.IsActiveAndEnabled();
}

}  // namespace

Component* PressReceiver(const std::vector<UIElement>& elements, glm::vec2 point,
                         std::vector<UIHit>& hits) {
  UIRaycaster::RaycastAll(elements, point, hits);
  if (hits.empty()) return nullptr;
  GameObject* top = hits.front().gameObject;
  Component* receiver = UIRaycaster::FindHandler<IPointerDownHandler>(top).component;
  // A down handler anywhere up the chain is preferred to a click handler, even a nearer one.
  if (receiver == nullptr) receiver = UIRaycaster::FindHandler<IPointerClickHandler>(top).component;
  // An unusable receiver ends the search, so the press does not pass to a control further up.
  return receiver != nullptr && IsUsable(*receiver) ? receiver : nullptr;
}

bool PressReaches(const std::vector<UIElement>& elements, glm::vec2 point, const GameObject& object,
                  std::vector<UIHit>& hits) {
  const Component* receiver = PressReceiver(elements, point, hits);
  return receiver != nullptr && (&object == &receiver->GetGameObject() ||
                                 object.GetTransform().IsChildOf(receiver->GetTransform()));
}

}  // namespace engine::ui
