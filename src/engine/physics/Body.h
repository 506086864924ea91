#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine::physics {

// A moving body (a unit). Always simulated, never asleep, without gravity, so trigger volumes
// see it in every phase; its collision filter decides what it bumps into. Its height and its
// rotation stay the transform's.
//
// Moving it: set its transform (a teleport, seen by the next step) or MovePosition (a move
// through the next step, pushing and pushed by what it collides with).
class Body final : public Collider {
 public:
  enum class Lock {
    MoveXZ,  // free in the board plane
    Frozen,  // neither collisions, velocity nor MovePosition move it; its transform still does
  };

  void Describe(Fields& fields) override;

  [[nodiscard]] Lock GetLock() const { return _lock; }
  void SetLock(Lock lock);

  // Moves to `position` (x and z) in the next physics step.
  void MovePosition(const glm::vec3& position);
  // World units per second in x and z; y is ignored.
  [[nodiscard]] glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& velocity);

 private:
  [[nodiscard]] Motion BodyMotion() const override { return Motion::Dynamic; }
  void OnBodyCreated() override;
  [[nodiscard]] bool AtRest() const override;
  void BeforeStep() override;
  void AfterStep() override;

  Lock _lock = Lock::MoveXZ;
  std::optional<glm::vec2> _pendingMove;
  glm::vec2 _velocity{0.0f};  // kept until the world body exists
};

}  // namespace engine::physics
