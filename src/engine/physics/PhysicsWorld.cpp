#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine::physics {
namespace {

Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

void Notify(GameObject& object, GameObject& other, bool entered) {
  // Index loop: a handler may add components.
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (entered) {
      components[i]->OnTriggerEnter(other);
    } else {
      components[i]->OnTriggerExit(other);
    }
  }
}

// Whether fixtures of these filters collide, by Box2D's rule.
bool Collide(int categoryA, int maskA, int categoryB, int maskB) {
  return (maskA & categoryB) != 0 && (categoryA & maskB) != 0;
}

// How far from every solid and trigger a body must stay to be parked: Box2D's own margin, far
// above where its shapes begin to touch.
constexpr float kParkingMargin = b2_aabbExtension;

}  // namespace

struct PhysicsWorld::Box2D {
  struct Filter {
    int category;
    int mask;
    int count;
  };
  struct StaticFixture {
    b2AABB box;
    int category;
    int mask;
  };
  // Collects sensor contacts while the world steps; ignores those outside a step.
  class ContactCollector final : public b2ContactListener {
   public:
    explicit ContactCollector(std::vector<TriggerContact>& contacts) : _contacts(contacts) {}
    void BeginContact(b2Contact* contact) override { Collect(contact, true); }
    void EndContact(b2Contact* contact) override { Collect(contact, false); }
    bool stepping = false;

   private:
    void Collect(b2Contact* contact, bool entered);
    std::vector<TriggerContact>& _contacts;
  };

  explicit Box2D(std::vector<TriggerContact>& contacts)
      : world(b2Vec2(0.0f, 0.0f)), collector(contacts) {
    // Teleported bodies have no velocity, and sleeping bodies stop seeing their sensors.
    world.SetAllowSleeping(false);
    // No time-of-impact pass: bodies have no speed of their own to sweep (they move by
    // teleports), and static colliders undo the overlaps the solver's pushes leave.
    world.SetContinuousPhysics(false);
    world.SetContactListener(&collector);
  }

  b2World world;
  ContactCollector collector;
  // The filters of the enabled moving bodies, and this step's enabled static fixtures; kept
  // for their room.
  std::vector<Filter> movingFilters;
  std::vector<StaticFixture> statics;
};

PhysicsWorld::PhysicsWorld() : _box2d(std::make_unique<Box2D>(_contacts)) {}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* collider : _statics) collider->ForgetWorld();
  for (Collider* collider : _bodies) collider->ForgetWorld();
}

const b2World& PhysicsWorld::Box2DWorld() const { return _box2d->world; }

b2World& PhysicsWorld::World() { return _box2d->world; }

void PhysicsWorld::Add(Collider& collider) {
  (collider.BodyMotion() == Collider::Motion::Dynamic ? _bodies : _statics).push_back(&collider);
  collider.CreateWorldBody(*this, _nextOrder++);
  _movingFiltersStale = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider._body != nullptr) _box2d->world.DestroyBody(collider._body);
  // Also from a collider's destructor, where its motion can no longer be asked.
  std::erase(_bodies, &collider);
  std::erase(_statics, &collider);
  _movingFiltersStale = true;
}

void PhysicsWorld::Step(float deltaTime, float /*unscaledDeltaTime*/) {
  // Static colliders first: whether a body may park depends on where they stand this step.
  if (_movingFiltersStale) CountMovingFilters();
  _box2d->statics.clear();
  for (Collider* collider : _statics) {
    if (!collider->_body->IsEnabled()) continue;
    collider->SyncFromTransform();
    collider->BeforeStep();
    const b2Vec2 start = collider->_body->GetPosition();
    collider->_stepStart = {start.x, start.y};
    _box2d->statics.push_back(
        {collider->_fixture->GetAABB(0), collider->_category, collider->_mask});
  }
  for (Collider* collider : _bodies) {
    if (!collider->_body->IsEnabled()) continue;
    const Collider::Pose pose = collider->PoseFromTransform();
    if (collider->AtRest() && NothingToTouch(*collider, pose)) {
      // A teleport would change nothing anyone sees, yet move it in Box2D's tree.
      collider->ParkAt(pose);
      collider->_stepStart = pose.position;
      continue;
    }
    collider->SyncTo(pose);
    collider->BeforeStep();
    const b2Vec2 start = collider->_body->GetPosition();
    collider->_stepStart = {start.x, start.y};
  }
  _box2d->collector.stepping = true;
  _box2d->world.Step(deltaTime, kVelocityIterations, kPositionIterations);
  _box2d->collector.stepping = false;
  for (Collider* collider : _statics) {
    if (collider->_body->IsEnabled()) collider->SettleStep();
  }
  // A parked body stands on its transform's pose as far as anyone can tell.
  for (Collider* collider : _bodies) {
    if (collider->_body->IsEnabled() && !collider->_parked) collider->AfterStep();
  }
  DeliverContacts();
}

void PhysicsWorld::CountMovingFilters() {
  std::vector<Box2D::Filter>& filters = _box2d->movingFilters;
  filters.clear();
  for (const Collider* body : _bodies) {
    if (!body->_body->IsEnabled()) continue;
    const auto same = std::find_if(filters.begin(), filters.end(), [&](const Box2D::Filter& f) {
      return f.category == body->_category && f.mask == body->_mask;
    });
    if (same != filters.end()) {
      ++same->count;
    } else {
      filters.push_back({body->_category, body->_mask, 1});
    }
  }
  _movingFiltersStale = false;
}

bool PhysicsWorld::NothingToTouch(const Collider& body, const Collider::Pose& pose) const {
  for (const Box2D::Filter& filter : _box2d->movingFilters) {
    const bool own = filter.category == body._category && filter.mask == body._mask;
    if (filter.count > (own ? 1 : 0) &&
        Collide(body._category, body._mask, filter.category, filter.mask))
      return false;
  }
  b2Transform at;
  at.p.Set(pose.position.x, pose.position.y);
  at.q.s = pose.sine;
  at.q.c = pose.cosine;
  b2AABB box;
  body._fixture->GetShape()->ComputeAABB(&box, at, 0);
  const b2Vec2 margin(kParkingMargin, kParkingMargin);
  box.lowerBound -= margin;
  box.upperBound += margin;
  for (const Box2D::StaticFixture& fixture : _box2d->statics) {
    if (Collide(body._category, body._mask, fixture.category, fixture.mask) &&
        b2TestOverlap(box, fixture.box))
      return false;
  }
  return true;
}

void PhysicsWorld::Box2D::ContactCollector::Collect(b2Contact* contact, bool entered) {
  if (!stepping) return;
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  if (a->IsSensor() == b->IsSensor()) return;  // solid contacts and sensor pairs report nothing
  const Collider* trigger = ColliderOf(a->IsSensor() ? a : b);
  const Collider* other = ColliderOf(a->IsSensor() ? b : a);
  _contacts.push_back({entered, trigger->Order(), other->Order(), trigger->GetGameObject().Handle(),
                       other->GetGameObject().Handle()});
}

void PhysicsWorld::DeliverContacts() {
  if (_contacts.empty()) return;
  _delivering.swap(_contacts);
  _contacts.clear();
  std::sort(_delivering.begin(), _delivering.end(),
            [](const TriggerContact& x, const TriggerContact& y) {
              return std::tie(x.entered, x.triggerOrder, x.otherOrder) <
                     std::tie(y.entered, y.triggerOrder, y.otherOrder);
            });
  for (const TriggerContact& contact : _delivering) {
    GameObject* trigger = contact.trigger.Resolve();
    GameObject* other = contact.other.Resolve();
    // An object destroyed by an earlier handler this frame takes no further part.
    if (trigger == nullptr || other == nullptr || trigger->IsDestroyed() || other->IsDestroyed())
      continue;
    Notify(*trigger, *other, contact.entered);
    Notify(*other, *trigger, contact.entered);
  }
  _delivering.clear();
}

}  // namespace engine::physics
