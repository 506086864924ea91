#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"

class b2World;

namespace engine::physics {

// The physics of one scene, run before the component updates. Each step: give moved objects'
// bodies their new poses (a resting body with nothing near that it collides with is parked
// instead, see Collider::ParkAt: Box2D need not re-sort it), step the world, move bodies out of
// the static solids the step's pushes left them in, write the bodies' motion back to their
// transforms, then deliver the trigger contacts the step found: exits before enters, each in the
// order the trigger volumes, then the other colliders, joined the world. Contacts are never
// delivered from inside the step, so handlers may change the world freely.
//
// Sensors see overlaps at the poses the step starts from, so an object teleported by less than
// the thinnest trigger volume per step is always seen entering and leaving it. Contacts that
// end because a collider was disabled or removed are not reported.
//
// Wiring: the owner puts the world in the scene context (`physics`) before objects with
// colliders are made, and adds it as a BeforeUpdate system. Either the world or the scene may
// be destroyed first.
class PhysicsWorld final : public SceneSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  void Step(float deltaTime, float unscaledDeltaTime) override;

  [[nodiscard]] std::size_t ColliderCount() const { return _statics.size() + _bodies.size(); }
  // Read-only, for measurements against Box2D's bare step of the same bodies.
  [[nodiscard]] const b2World& Box2DWorld() const;

 private:
  friend class Collider;

  struct TriggerContact {
    bool entered;
    std::uint64_t triggerOrder;
    std::uint64_t otherOrder;
    ObjectHandle trigger;
    ObjectHandle other;
  };

  // The Box2D world and what listens to it, kept out of this header.
  struct Box2D;

  [[nodiscard]] b2World& World();
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void DeliverContacts();
  void CountMovingFilters();
  // Whether no other body and no static fixture it collides with could reach `body` standing
  // at `pose`: then it may park.
  [[nodiscard]] bool NothingToTouch(const Collider& body, const Collider::Pose& pose) const;

  std::vector<TriggerContact> _contacts;
  std::vector<TriggerContact> _delivering;  // reused: handlers may start the next list
  std::unique_ptr<Box2D> _box2d;
  // In the order they joined, static and moving apart.
  std::vector<Collider*> _statics;
  std::vector<Collider*> _bodies;
  bool _movingFiltersStale = true;  // a body joined, left, was switched or refiltered
  std::uint64_t _nextOrder = 1;
};

}  // namespace engine::physics
