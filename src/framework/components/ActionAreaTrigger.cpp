/*
 * Runs a listener's enter or exit action with the IActionAreaTriggerer found on the other object.
 * Nothing happens when the action is empty or the object carries no such component.
 */
#include "framework/components/ActionAreaTrigger.h"

#include "engine/scene/GameObject.h"
#include "framework/components/IActionAreaTriggerer.h"

namespace zor::core {
namespace {

void InvokeWith(const ActionAreaTrigger::Action& action, engine::GameObject& other) {
  if (!action) return;
  if (auto* triggerer = other.GetComponent<IActionAreaTriggerer>()) action(*triggerer);
}

}  // namespace

void ActionAreaTrigger::InvokeOnEntered(engine::GameObject& other) const {
  InvokeWith(_enterAction, other);
}

void ActionAreaTrigger::InvokeOnExited(engine::GameObject& other) const {
  InvokeWith(_exitAction, other);
}

}  // namespace zor::core
