/*
 * Keeps an object's transform and one Box2D body with one fixture in step, with the board's x and
 * z as Box2D's x and y. The first OnEnable that finds a physics world registers the collider;
 * later toggles only enable or disable the kept body. `_syncedPose` holds the pose last read from
 * the transform: SyncTo carries transform changes into Box2D, and WriteBackPosition carries
 * simulated positions out. A parked collider keeps its body, asleep and with an empty mask.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstring>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::physics {
namespace {

b2Vec2 ToBox2D(glm::vec2 v) { return {v.x, v.y}; }

}  // namespace

// Box2D's own rotation arithmetic, so poses compare and convert exactly as its transforms do.
float Collider::Pose::Angle() const { return std::atan2(sine, cosine); }

Collider::~Collider() { ReleaseWorldBody(); }

void Collider::Describe(Fields& fields) {
  _shape.Describe(fields);
  fields.Field("_category", _category);
  fields.Field("_mask", _mask);
  if (!fields.IsReading()) return;
  // Box2D stores both values in 16 bits, so 65536 would be cut to 0. A category of 0 would match
  // no mask.
  if (_category < 1 || _category > kAllCategories) fields.Fault("_category", "must be in 1..65535");
  if (_mask < 0 || _mask > kAllCategories) fields.Fault("_mask", "must be in 0..65535");
}

void Collider::OnEnable() {
  if (_body == nullptr) {
    PhysicsWorld* world = GetScene().Context().physics;
    if (world == nullptr) return;
    world->Add(*this);
    return;
  }
  _body->SetEnabled(true);
  _world->_movingFiltersStale = true;
  SyncFromTransform();
}

void Collider::OnDisable() {
  if (_body == nullptr) return;
  _body->SetEnabled(false);
  _world->_movingFiltersStale = true;
}

void Collider::OnDestroy() { ReleaseWorldBody(); }

void Collider::SetShape(const ColliderShape& shape) {
  _shape = shape;
  if (_body == nullptr) return;
  // The body keeps its position and velocity; only the fixture is replaced. Box2D forbids this
  // during a step, so don't call it from a contact callback.
  _body->DestroyFixture(_fixture);
  CreateFixture();
}

void Collider::SetCollisionFilter(int category, int mask) {
  _category = category;
  _mask = mask;
  if (_world != nullptr) _world->_movingFiltersStale = true;
  if (_fixture != nullptr) ApplyFilter();
}

void Collider::ApplyFilter() {
  b2Filter filter = _fixture->GetFilterData();
  filter.categoryBits = static_cast<std::uint16_t>(_category);
  // The real mask stays in `_mask` while parked, so a filter set meanwhile takes effect on
  // unparking.
  filter.maskBits = static_cast<std::uint16_t>(_parked ? 0 : _mask);
  _fixture->SetFilterData(filter);
}

void Collider::CreateWorldBody(PhysicsWorld& world, std::uint64_t order) {
  _world = &world;
  _order = order;
  b2BodyDef def;
  def.type = BodyMotion() == Motion::Dynamic ? b2_dynamicBody : b2_staticBody;
  _syncedPose = PoseFromTransform();
  def.position = ToBox2D(_syncedPose.position);
  def.angle = _syncedPose.Angle();
  // Rotation is the transform's business; bodies never turn themselves.
  def.fixedRotation = true;
  // This stops Box2D from putting the body to sleep by itself; ParkAt can still do so explicitly.
  def.allowSleep = false;
  _body = world.World().CreateBody(&def);
  CreateFixture();
  OnBodyCreated();
}

void Collider::CreateFixture() {
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef def;
  if (_shape.kind == ColliderShape::Kind::Circle) {
    circle.m_radius = _shape.radius;
    circle.m_p.Set(_shape.center.x, _shape.center.y);
    def.shape = &circle;
  } else {
    // SetAsBox takes half extents: a size of 2 by 1 passes 1 and 0.5.
    box.SetAsBox(_shape.size.x * 0.5f, _shape.size.y * 0.5f,
                 b2Vec2(_shape.center.x, _shape.center.y), 0.0f);
    def.shape = &box;
  }
  def.density = 1.0f;
  def.friction = 0.0f;
  def.isSensor = IsSensor();
  def.filter.categoryBits = static_cast<std::uint16_t>(_category);
  def.filter.maskBits = static_cast<std::uint16_t>(_parked ? 0 : _mask);
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  _fixture = _body->CreateFixture(&def);
}

void Collider::ReleaseWorldBody() {
  // The first release clears `_world`, so the destructor after OnDestroy does nothing more.
  if (_world == nullptr) return;
  _world->Remove(*this);
  _world = nullptr;
  _body = nullptr;
  _fixture = nullptr;
}

void Collider::ForgetWorld() {
  _world = nullptr;
  _body = nullptr;
  _fixture = nullptr;
}

Collider::Pose Collider::PoseFromTransform() {
  const Transform& t = GetTransform();
  const glm::vec3 position = t.Position();
  const glm::quat rotation = t.Rotation();
  // Bit for bit: a zero's sign can flip the yaw by a half turn.
  if (std::memcmp(&rotation, &_heading.rotation, sizeof rotation) != 0) {
    // The object's yaw: where its local x points in the board plane.
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    // A quarter turn of +90 degrees about y sends local x to (0, 0, -1), so the board angle is
    // -90: it runs opposite to the rotation about y.
    const float yaw = std::atan2(right.z, right.x);
    _heading.rotation = rotation;
    _heading.sine = std::sin(yaw);
    _heading.cosine = std::cos(yaw);
    _heading.angle = Pose{{}, _heading.sine, _heading.cosine}.Angle();
  }
  return {{position.x, position.z}, _heading.sine, _heading.cosine};
}

void Collider::SyncTo(const Pose& pose) {
  // ParkAt records poses without moving the Box2D body, so a parked collider must go on even when
  // the pose is equal; otherwise it would stay parked at an outdated place.
  if (pose == _syncedPose && !_parked) return;
  _syncedPose = pose;
  if (_parked) {
    _parked = false;
    ApplyFilter();
    _body->SetAwake(true);
  }
  // The angle comes from the cached heading, not from `pose`, so `pose` has to be the latest
  // result of PoseFromTransform.
  _body->SetTransform(ToBox2D(pose.position), _heading.angle);
}

void Collider::ParkAt(const Pose& pose) {
  _syncedPose = pose;
  if (_parked) return;
  _parked = true;
  ApplyFilter();
  // Asleep, it is left out of the step's islands: alone it would still cost one to solve.
  _body->SetAwake(false);
}

void Collider::WriteBackPosition() {
  const b2Vec2 p = _body->GetPosition();
  // Exact comparison is intended: a body the step left alone does not touch its transform.
  if (p.x == _syncedPose.position.x && p.y == _syncedPose.position.y) return;
  Transform& t = GetTransform();
  t.SetPosition({p.x, t.Position().y, p.y});
  // Remember what the transform now says, so its rounding is not taken for a new move; the
  // rotation is untouched.
  const glm::vec3 position = t.Position();
  _syncedPose.position = {position.x, position.z};
}

}  // namespace engine::physics
