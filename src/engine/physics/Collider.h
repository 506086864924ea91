#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine::physics {

class PhysicsWorld;

// Base of the components that put a shape into the scene's physics world (the board's x-z
// plane: world x is the world's x, world z its y). The shape follows the object's transform;
// it takes part while the component is active and enabled.
//
// Two colliders touch when each one's category is in the other's mask. A scene without a
// physics world simply has no contacts.
class Collider : public Component {
 public:
  static constexpr int kDefaultCategory = 0x0001;
  static constexpr int kAllCategories = 0xFFFF;

  ~Collider() override;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  [[nodiscard]] const ColliderShape& Shape() const { return _shape; }
  void SetShape(const ColliderShape& shape);

  [[nodiscard]] int Category() const { return _category; }
  [[nodiscard]] int Mask() const { return _mask; }
  // Bits 0..15; takes effect from the next physics step.
  void SetCollisionFilter(int category, int mask);

  // Place in the order colliders joined the world; 0 before the first time.
  [[nodiscard]] std::uint64_t Order() const { return _order; }
  // Where the world body stood in the board plane when the last physics step began, after
  // the teleports before it (a parked one's: where its transform put it).
  [[nodiscard]] glm::vec2 StepStart() const { return _stepStart; }

 protected:
  enum class Motion { Static, Dynamic };
  // A world body's pose in the board plane: its position and the sine and cosine of its yaw.
  struct Pose {
    glm::vec2 position{0.0f};
    float sine = 0.0f;
    float cosine = 1.0f;
    [[nodiscard]] float Angle() const;
    bool operator==(const Pose&) const = default;
  };

  [[nodiscard]] virtual Motion BodyMotion() const = 0;
  [[nodiscard]] virtual bool IsSensor() const { return false; }
  // Called once the world body exists (first enable), to apply state kept before it.
  virtual void OnBodyCreated() {}
  // Whether nothing but a collision could move the world body this step (so, with nothing to
  // collide with, it may be parked).
  [[nodiscard]] virtual bool AtRest() const { return false; }
  // The world's step: before it, right after it, then after it (the body's own pose was synced
  // already).
  virtual void BeforeStep() {}
  virtual void SettleStep() {}
  virtual void AfterStep() {}

  [[nodiscard]] b2Body* WorldBody() const { return _body; }
  // The pose the world body was last given from, or written back to, the transform.
  [[nodiscard]] const Pose& SyncedPose() const { return _syncedPose; }
  // Writes the world body's position back to the transform (height kept) and remembers it.
  void WriteBackPosition();

 private:
  friend class PhysicsWorld;

  void CreateWorldBody(PhysicsWorld& world, std::uint64_t order);
  void CreateFixture();
  void ReleaseWorldBody();
  // Gives the world body the transform's pose when someone moved the object, or whenever it was
  // parked.
  void SyncFromTransform() { SyncTo(PoseFromTransform()); }
  void SyncTo(const Pose& pose);
  // Parks the body: far from anything it could touch, the world body is left where it stood
  // instead of following its transform (whose pose it takes), and collides with nothing until
  // it is synced again.
  void ParkAt(const Pose& pose);
  void ApplyFilter();
  // The world is going away first: forget it without touching its bodies.
  void ForgetWorld();
  [[nodiscard]] Pose PoseFromTransform();

  // The yaw of the rotation last read from the transform; most bodies keep their heading from
  // step to step, which spares the trigonometry.
  struct Heading {
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};  // whose yaw is the values below
    float sine = 0.0f;
    float cosine = 1.0f;
    float angle = 0.0f;
  };

  PhysicsWorld* _world = nullptr;
  b2Body* _body = nullptr;
  b2Fixture* _fixture = nullptr;
  Pose _syncedPose;
  Heading _heading;
  glm::vec2 _stepStart{0.0f};
  ColliderShape _shape;
  int _category = kDefaultCategory;
  int _mask = kAllCategories;
  std::uint64_t _order = 0;
  bool _parked = false;
};

}  // namespace engine::physics
