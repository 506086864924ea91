/*
 * Stores objects in numbered slots and links their transforms into a tree. Creation reuses a freed
 * slot or appends one, and removal advances the slot's generation so that old handles stop
 * resolving. Update walks down from the roots, calling Start before a component's first Update and
 * marking subtrees with nothing to do as idle. Destroy marks and queues; FlushDestroyed does the
 * removal, so it belongs after the frame's walks.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

// The first id is 1, so the 0 in a default handle matches no scene.
Scene::Scene() : _id(++s_lastId) { s_liveIds.push_back(_id); }

Scene::~Scene() {
  // Teardown without hooks: services that views call back into may already be gone.
  for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) it->object.reset();
  // Dropped last, so a Ref read by a component's destructor does not stop the process during
  // teardown.
  std::erase(s_liveIds, _id);
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  std::uint32_t index;
  if (!_freeSlots.empty()) {
    index = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  Slot& slot = _slots[index];
  slot.object = std::make_unique<GameObject>(*this, std::move(name),
                                             ObjectHandle{this, index, slot.generation, _id});
  ++_liveCount;
  GameObject& object = *slot.object;
  Reattach(object.GetTransform(), parent);
  return object;
}

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (Transform* root : _roots) {
    if (root->GetGameObject().Name() != rootName) continue;
    if (slash == std::string_view::npos) return &root->GetGameObject();
    // Several roots may share a name, so a failed search goes on to the next one.
    if (Transform* found = root->Find(path.substr(slash + 1))) return &found->GetGameObject();
  }
  return nullptr;
}

void Scene::Destroy(GameObject& object) {
  if (object._destroyed) return;
  object._destroyed = true;
  ++_treeVersion;
  _pendingDestroy.push_back(object.Handle());
  Transform& t = object.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    GameObject& child = t.GetChild(i).GetGameObject();
    // Children go with their parent; mark them so IsDestroyed tells the truth.
    if (!child._destroyed) {
      Destroy(child);
    }
  }
}

void Scene::FlushDestroyed() {
  while (!_pendingDestroy.empty()) {
    // Hooks may destroy more objects during a removal. Those land in the emptied pending list and
    // wait for the next round, so the list being walked does not change.
    _removing.swap(_pendingDestroy);
    for (const ObjectHandle& handle : _removing) {
      // A child queued on its own may already have gone with its parent.
      if (GameObject* object = Resolve(handle.index, handle.generation)) RemoveObject(*object);
    }
    _removing.clear();
  }
}

// Removes children before their parent, last to first; each call detaches its child, which ends
// the loop. All of the object's OnDisable calls come before its first OnDestroy.
void Scene::RemoveObject(GameObject& object) {
  Transform& t = object.GetTransform();
  while (t.ChildCount() > 0) RemoveObject(t.GetChild(t.ChildCount() - 1).GetGameObject());
  for (auto& component : object._components) {
    if (component->_enabledNotified) {
      component->_enabledNotified = false;
      component->OnDisable();
    }
  }
  for (auto& component : object._components) {
    if (component->_awoken) component->OnDestroy();
  }
  // Systems are told while the object is still whole and linked to its parent.
  for (const SystemEntry& entry : _systems) entry.system->OnObjectRemoved(object);
  Detach(t);
  // Copied out now, because the reset below frees the object that holds the handle.
  const std::uint32_t index = object.Handle().index;
  Slot& slot = _slots[index];
  slot.object.reset();
  // A handle with generation 1 stops resolving once the slot reads 2, even after a new object
  // moves in.
  ++slot.generation;
  _freeSlots.push_back(index);
  --_liveCount;
}

void Scene::Detach(Transform& transform) {
  auto& siblings = transform._parent != nullptr ? transform._parent->_children : _roots;
  const auto it = std::find(siblings.begin(), siblings.end(), &transform);
  if (it != siblings.end()) siblings.erase(it);
  transform._parent = nullptr;
  ++_treeVersion;
}

// Expects a transform that is in no child list, either new or just detached. It becomes the last
// sibling.
void Scene::Reattach(Transform& transform, Transform* parent) {
  transform._parent = parent;
  transform.MarkWorldDirty();
  (parent != nullptr ? parent->_children : _roots).push_back(&transform);
  ++_treeVersion;
  // The subtree may hold components with work to do, while its new parents were judged idle
  // without it.
  if (parent != nullptr) parent->GetGameObject().WakeUpdateWalk();
}

void Scene::AddSystem(SceneSystem& system, SceneSystem::Phase phase) {
  _systems.push_back({&system, phase});
}

void Scene::RemoveSystem(SceneSystem& system) {
  std::erase_if(_systems, [&](const SystemEntry& e) { return e.system == &system; });
}

void Scene::RunSystems(SceneSystem::Phase phase, float deltaTime, float unscaledDeltaTime) {
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    if (_systems[i].phase == phase) _systems[i].system->Step(deltaTime, unscaledDeltaTime);
  }
}

void Scene::Update(float deltaTime) {
  for (std::size_t i = 0; i < _roots.size(); ++i) UpdateTree(_roots[i]->GetGameObject(), deltaTime);
}

void Scene::UpdateTree(GameObject& object, float deltaTime) {
  if (!object._activeSelf || object._destroyed || object._updateIdle) return;
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    // Components are held by pointer, so this reference survives a hook that adds one and
    // reallocates the list.
    Component& c = *object._components[i];
    if (!c._enabled || !c._awoken) continue;
    if (!c._started) {
      c._started = true;
      c.Start();
    }
    // Start may have switched the object or the component off, and then Update is skipped.
    if (!object._activeSelf || !c._enabled) continue;
    c.Update(deltaTime);
  }
  Transform& t = object.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) UpdateTree(t.GetChild(i).GetGameObject(), deltaTime);
  // Judged after the walk, so what the hooks added meanwhile counts. Disabled components and
  // inactive children count as idle: enabling or activating them wakes the walk again.
  bool idle = true;
  // An enabled component that has not started, even one still waiting for Awake, keeps the object
  // in the walk so its Start is not missed.
  for (const auto& c : object._components)
    idle = idle && (!c->_enabled || (c->_started && c->_emptyUpdate));
  // The children's marks were just set by the walk above, so a quiet tree can go idle from leaves
  // to root in one pass.
  for (int i = 0; i < t.ChildCount() && idle; ++i) {
    const GameObject& child = t.GetChild(i).GetGameObject();
    idle = !child._activeSelf || child._destroyed || child._updateIdle;
  }
  object._updateIdle = idle;
}

// Awakes in one pass and enables in a second, so an OnEnable sent here finds the tree's other
// components awake.
void Scene::AwakeTree(GameObject& root) {
  AwakeRecursive(root);
  root.NotifyActiveChanged();
}

void Scene::AwakeRecursive(GameObject& root) {
  for (std::size_t i = 0; i < root._components.size(); ++i) {
    Component& c = *root._components[i];
    // Components attached by an earlier Awake may have been awoken on the spot.
    if (c._awoken) continue;
    c._awoken = true;
    c.Awake();
  }
  Transform& t = root.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) AwakeRecursive(t.GetChild(i).GetGameObject());
}

}  // namespace engine
