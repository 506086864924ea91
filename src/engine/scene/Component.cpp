/*
 * Answers a component's scene and active state through its owning object, and reports enable
 * changes to it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene& Component::GetScene() const { return _gameObject->GetScene(); }

bool Component::IsActiveAndEnabled() const {
  return _enabled && _gameObject != nullptr && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Stored before the calls below, so IsActiveAndEnabled already sees the new value.
  _enabled = enabled;
  if (_gameObject == nullptr) return;
  _gameObject->NoteTreeChange();
  if (enabled) _gameObject->WakeUpdateWalk();
  _gameObject->NotifyActiveChanged();
}

}  // namespace engine
