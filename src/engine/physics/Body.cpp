/*
 * Drives a dynamic Box2D body by velocity or by a one-time position, with world x and z as Box2D's
 * x and y. A velocity set early is kept until the world body exists, and a requested move waits
 * until BeforeStep applies it. AfterStep then writes the simulated position back to the transform
 * or, when frozen, restores the last synced pose.
 */
#include "engine/physics/Body.h"

#include <box2d/box2d.h>

#include "engine/scene/Fields.h"

namespace engine::physics {

void Body::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Field("_lock", _lock, {"MoveXZ", "Frozen"});
}

void Body::SetLock(Lock lock) {
  _lock = lock;
  if (lock != Lock::Frozen) return;
  // BeforeStep does not look at the lock, so a move queued before freezing would still be applied.
  _pendingMove.reset();
  SetVelocity(glm::vec3(0.0f));
}

void Body::MovePosition(const glm::vec3& position) {
  if (_lock == Lock::Frozen) return;
  _pendingMove = glm::vec2(position.x, position.z);
}

glm::vec3 Body::Velocity() const {
  // Once the body exists its own velocity counts, since collisions change it and `_velocity` keeps
  // the last value set.
  if (WorldBody() == nullptr) return {_velocity.x, 0.0f, _velocity.y};
  const b2Vec2 v = WorldBody()->GetLinearVelocity();
  return {v.x, 0.0f, v.y};
}

void Body::SetVelocity(const glm::vec3& velocity) {
  _velocity = {velocity.x, velocity.z};
  if (WorldBody() != nullptr) WorldBody()->SetLinearVelocity(b2Vec2(velocity.x, velocity.z));
}

void Body::OnBodyCreated() { WorldBody()->SetLinearVelocity(b2Vec2(_velocity.x, _velocity.y)); }

bool Body::AtRest() const {
  // Frozen bodies are put back on their transform's pose after every step anyway.
  if (_lock == Lock::Frozen || _pendingMove) return false;
  const b2Vec2 v = WorldBody()->GetLinearVelocity();
  return v.x == 0.0f && v.y == 0.0f;
}

void Body::BeforeStep() {
  if (!_pendingMove) return;
  WorldBody()->SetTransform(b2Vec2(_pendingMove->x, _pendingMove->y), WorldBody()->GetAngle());
  _pendingMove.reset();
}

void Body::AfterStep() {
  if (_lock == Lock::Frozen) {
    // Whatever pushed it this step, it stays where its transform put it.
    const Pose& pose = SyncedPose();
    WorldBody()->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.Angle());
    WorldBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    return;
  }
  WriteBackPosition();
}

}  // namespace engine::physics
