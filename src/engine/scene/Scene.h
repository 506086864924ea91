#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Clock;
class Input;
class Random;
class Camera;
class Content;
struct Template;
struct TemplateRef;
class AnimationSystem;
class IAudioDevice;
namespace physics {
class PhysicsWorld;
}

// What components may reach besides their own objects. Filled by whoever sets the scene up
// (the app, or a test); any entry may be empty.
struct SceneContext {
  Clock* clock = nullptr;
  Input* input = nullptr;
  Random* random = nullptr;
  Camera* mainCamera = nullptr;
  physics::PhysicsWorld* physics = nullptr;
  AnimationSystem* animation = nullptr;
  const Content* content = nullptr;
  IAudioDevice* audio = nullptr;
};

// Owns every scene object as a tree. Destroy is deferred to the end of the frame
// (FlushDestroyed), so objects stay valid while the frame walks them.
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  SceneContext& Context() { return _context; }
  [[nodiscard]] const SceneContext& Context() const { return _context; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Marks the object and its children; they are removed at FlushDestroyed. Twice is harmless.
  void Destroy(GameObject& object);
  void Destroy(GameObject* object) {
    if (object != nullptr) Destroy(*object);
  }

  // Root objects in creation order.
  [[nodiscard]] const std::vector<Transform*>& Roots() const { return _roots; }
  // Finds by a '/'-separated path from a root ("Canvas/Fight/Timer"), or a root by name.
  [[nodiscard]] GameObject* Find(std::string_view path) const;
  // Inline: every Ref read comes through here.
  [[nodiscard]] GameObject* Resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= _slots.size()) return nullptr;
    const Slot& slot = _slots[index];
    return slot.generation == generation ? slot.object.get() : nullptr;
  }
  [[nodiscard]] std::size_t ObjectCount() const { return _liveCount; }
  // Every scene gets an id of its own, never reused; a scene is live from its construction to
  // the end of its destructor.
  [[nodiscard]] std::uint64_t Id() const { return _id; }
  [[nodiscard]] static bool IsLive(std::uint64_t sceneId) {
    // Newest first: the scene being played is usually the last one made.
    for (auto it = s_liveIds.rbegin(); it != s_liveIds.rend(); ++it) {
      if (*it == sceneId) return true;
    }
    return false;
  }
  // Changes whenever an object or component is added, removed, moved in the tree, activated,
  // deactivated, enabled, disabled or marked destroyed: walks that gather parts of the active
  // tree keep their lists while it stays.
  [[nodiscard]] std::uint64_t TreeVersion() const { return _treeVersion; }

  void AddSystem(SceneSystem& system, SceneSystem::Phase phase);
  void RemoveSystem(SceneSystem& system);
  void RunSystems(SceneSystem::Phase phase, float deltaTime, float unscaledDeltaTime);

  // Calls Start (first time) and Update on every active, enabled component, depth first in
  // scene order. Objects created during the walk are reached in the same walk when they
  // land behind its position.
  void Update(float deltaTime);
  void FlushDestroyed();

  // Used by the template loader: awakes components that were attached with deferAwake, then
  // sends OnEnable to those that are active.
  void AwakeTree(GameObject& root);

  // Makes a copy of an authored template, optionally under `parent`. Throws
  // std::runtime_error naming the template and the fault if it cannot be built.
  GameObject& Instantiate(const Template& objectTemplate, Transform* parent = nullptr);
  GameObject& Instantiate(const TemplateRef& objectTemplate, Transform* parent = nullptr);

 private:
  friend class GameObject;
  friend class Transform;

  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };
  struct SystemEntry {
    SceneSystem* system;
    SceneSystem::Phase phase;
  };

  void UpdateTree(GameObject& object, float deltaTime);
  void AwakeRecursive(GameObject& root);
  void RemoveObject(GameObject& object);
  void Detach(Transform& transform);
  void Reattach(Transform& transform, Transform* parent);

  // Static: an id is never reused by any scene of the process, so a Ref can tell a dead scene.
  static inline std::uint64_t s_lastId = 0;
  // Few scenes live at once (one in the game), so a list beats a set.
  static inline std::vector<std::uint64_t> s_liveIds;
  std::uint64_t _id;
  SceneContext _context;
  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _freeSlots;
  std::vector<Transform*> _roots;
  // Handles, not pointers: an object queued on its own may go with its parent first.
  std::vector<ObjectHandle> _pendingDestroy;
  std::vector<ObjectHandle> _removing;  // reused by FlushDestroyed
  std::vector<SystemEntry> _systems;
  std::size_t _liveCount = 0;
  std::uint64_t _treeVersion = 0;
};

inline GameObject* ObjectHandle::Resolve() const {
  if (scene == nullptr) return nullptr;
  if (!Scene::IsLive(sceneId)) ReachedEndedScene();
  return scene->Resolve(index, generation);
}

}  // namespace engine
