#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A thin scene object: a name, a placement, a layer, an active flag and components.
// Owned by its Scene; create with Scene::CreateObject or Scene::Instantiate, remove with
// Scene::Destroy.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name, ObjectHandle handle);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  [[nodiscard]] const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  [[nodiscard]] Transform& GetTransform() { return _transform; }
  [[nodiscard]] const Transform& GetTransform() const { return _transform; }
  [[nodiscard]] Scene& GetScene() const { return *_scene; }
  [[nodiscard]] const ObjectHandle& Handle() const { return _handle; }

  [[nodiscard]] int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  [[nodiscard]] const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
  [[nodiscard]] bool ActiveInHierarchy() const;
  void SetActive(bool active);
  // Marked by Scene::Destroy; still usable until the end of the frame.
  [[nodiscard]] bool IsDestroyed() const { return _destroyed; }

  // "Root/Child/Leaf", for messages and dumps.
  [[nodiscard]] std::string Path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }
  // Adds an already made component (the registry's path); awakes it unless `deferAwake`.
  Component& Attach(std::unique_ptr<Component> component, bool deferAwake = false);

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : _components) {
      if constexpr (std::is_final_v<T>) {
        // The exact type says it, much cheaper than a dynamic_cast; the UI asks for its
        // components on every object every frame.
        const Component& component = *c;
        if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
      } else if (auto* typed = dynamic_cast<T*>(c.get())) {
        return typed;
      }
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components) {
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
  }
  // Depth first, this object first. Inactive objects are skipped unless `includeInactive`.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // This object, then its parents.
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const;

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const {
    return _components;
  }

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;
  void NotifyActiveChanged();
  // Something was added, enabled or activated at or under this object: the update walk has to
  // look again.
  void WakeUpdateWalk();
  void NoteTreeChange();

  // The flags first: the frame's walks read them on every object, often nothing else.
  bool _activeSelf = true;
  bool _destroyed = false;
  // As of the last walk, every enabled component here and below has started and has no Update
  // of its own, and nothing was added, enabled or activated since: the walk skips the subtree.
  bool _updateIdle = false;
  int _layer = 0;
  Scene* _scene;
  ObjectHandle _handle;
  Transform _transform;  // its parent link on the flags' cache line, for the walks up
  std::string _name;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _tag;
};

inline Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (int i = 0; i < _transform.ChildCount(); ++i) {
    if (T* found =
            _transform.GetChild(i).GetGameObject().GetComponentInChildren<T>(includeInactive)) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return;
  GetComponents<T>(out);
  for (int i = 0; i < _transform.ChildCount(); ++i) {
    _transform.GetChild(i).GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &_transform; t != nullptr; t = t->Parent()) {
    if (T* found = t->GetGameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
