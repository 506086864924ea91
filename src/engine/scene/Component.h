#pragma once

#include <string_view>

namespace engine {

class Fields;
class GameObject;
class Scene;
class Transform;

// Base of everything attached to a scene object. The object owns its components; they live
// until the object is removed at the end of the frame it was destroyed in.
//
// Hooks, in order: Awake (once, right after creation; for template objects after every
// object of the template exists and every authored field and reference is set), OnEnable /
// OnDisable (whenever the component becomes active in the hierarchy and enabled, or stops),
// Start (once, before the first Update it receives), Update (every frame while active and
// enabled, in scene order), OnDestroy (once, when the object is removed).
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  [[nodiscard]] GameObject& GetGameObject() const { return *_gameObject; }
  // Inline, in GameObject.h.
  [[nodiscard]] inline Transform& GetTransform() const;
  [[nodiscard]] Scene& GetScene() const;

  [[nodiscard]] bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  [[nodiscard]] bool IsActiveAndEnabled() const;

  // The registered type name (set by the registry; empty for components added in code).
  [[nodiscard]] std::string_view TypeName() const { return _typeName; }

  // The authored fields of this component type.
  virtual void Describe(Fields& /*fields*/) {}
  // Rules that need the whole template: called once its objects exist and every reference is
  // resolved, before Awake; report with faults.Fault(field, rule).
  virtual void Validate(Fields& /*faults*/) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The base one tells the scene's walk that this type has nothing to do here.
  virtual void Update(float /*deltaTime*/) { _emptyUpdate = true; }
  virtual void OnDestroy() {}
  // Physics trigger contacts, delivered after the physics step to every component of both
  // objects.
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerExit(GameObject& /*other*/) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class ComponentRegistry;

  GameObject* _gameObject = nullptr;
  std::string_view _typeName;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _emptyUpdate = false;      // Update is the base one: the walk need not call it again
  bool _enabledNotified = false;  // whether OnEnable was the last of OnEnable/OnDisable sent
};

}  // namespace engine

#include "engine/scene/GameObject.h"  // Component::GetTransform
