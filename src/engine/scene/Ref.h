#pragma once

#include <cstdint>

namespace engine {

class GameObject;
class Scene;

// Identifies one scene object for its whole life; turns stale once the object is removed,
// because the slot's generation moves on. It also names its scene by an id that is never
// reused, so reading a handle after its scene has ended is caught (see Ref) instead of reading
// freed memory.
struct ObjectHandle {
  const Scene* scene = nullptr;
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  std::uint64_t sceneId = 0;

  // Inline, at the end of Scene.h: every Ref read comes through here.
  [[nodiscard]] inline GameObject* Resolve() const;
  [[nodiscard]] bool IsAlive() const { return Resolve() != nullptr; }
  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;

  // Stops the process: the handle's scene has ended.
  [[noreturn]] void ReachedEndedScene() const;
};

// Weak handle to a scene object or one of its components. Hold one of these, never a raw
// pointer, across frames: it becomes empty once the object is gone.
//
// Lifetime rule: a Ref may outlive its object but not its scene. Reading one (Get, ->, bool)
// after its scene has ended stops the process with a message, as it would otherwise read freed
// memory. So whatever outlives a scene (process-wide pools, timers and their actions, static
// callbacks) lets go of what it holds from that scene when the scene ends, or at least never
// reads it again; copying or destroying a Ref reads nothing and is always safe.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* target);         // NOLINT(google-explicit-constructor)

  [[nodiscard]] T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }
  [[nodiscard]] const ObjectHandle& Handle() const { return _handle; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  ObjectHandle _handle;
  T* _target = nullptr;
};

}  // namespace engine

#include "engine/scene/RefImpl.h"
