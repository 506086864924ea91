/*
 * Keeps an object's activity and components in step with its scene. A change bumps the scene's
 * tree version, so gathered lists are rebuilt, and clears the idle marks that let the update walk
 * skip subtrees. The enable and disable hooks go out last, down the tree, so they see the new
 * state.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, ObjectHandle handle)
    : _scene(&scene), _handle(handle), _transform(*this), _name(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  for (const Transform* t = &_transform; t != nullptr; t = t->Parent()) {
    if (!t->GetGameObject()._activeSelf) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  NoteTreeChange();
  // Turning off needs no wake, because the walk already stops at an inactive object.
  if (active) WakeUpdateWalk();
  NotifyActiveChanged();
}

std::string GameObject::Path() const {
  std::string path = _name;
  for (const Transform* t = _transform.Parent(); t != nullptr; t = t->Parent()) {
    path = t->GetGameObject()._name + "/" + path;
  }
  return path;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, bool deferAwake) {
  Component& added = *component;
  added._gameObject = this;
  _components.push_back(std::move(component));
  NoteTreeChange();
  WakeUpdateWalk();
  if (!deferAwake) {
    // Set before the hook, so an AwakeTree reached from inside Awake does not awake this component
    // again.
    added._awoken = true;
    added.Awake();
    NotifyActiveChanged();
  }
  return added;
}

// An idle mark on any ancestor would hide this object from the walk, so the marks are cleared up
// to the root.
void GameObject::WakeUpdateWalk() {
  for (Transform* t = &_transform; t != nullptr; t = t->Parent())
    t->GetGameObject()._updateIdle = false;
}

void GameObject::NoteTreeChange() { ++_scene->_treeVersion; }

void GameObject::NotifyActiveChanged() {
  // Index loops: a hook may add components or children while we walk.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    if (!c._awoken) continue;
    const bool active = c.IsActiveAndEnabled();
    if (active == c._enabledNotified) continue;
    // Recorded before the hook, so a hook that reenters here does not cause the same call twice.
    c._enabledNotified = active;
    if (active) {
      c.OnEnable();
    } else {
      c.OnDisable();
    }
  }
  for (int i = 0; i < _transform.ChildCount(); ++i) {
    _transform.GetChild(i).GetGameObject().NotifyActiveChanged();
  }
}

}  // namespace engine
