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

}  // namespace

struct PhysicsWorld::Box2D {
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
};

PhysicsWorld::PhysicsWorld() : _box2d(std::make_unique<Box2D>(_contacts)) {}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* collider : _colliders) collider->ForgetWorld();
}

const b2World& PhysicsWorld::Box2DWorld() const { return _box2d->world; }

b2World& PhysicsWorld::World() { return _box2d->world; }

void PhysicsWorld::Add(Collider& collider) {
  _colliders.push_back(&collider);
  collider.CreateWorldBody(*this, _nextOrder++);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider._body != nullptr) _box2d->world.DestroyBody(collider._body);
  std::erase(_colliders, &collider);
}

void PhysicsWorld::Step(float deltaTime, float /*unscaledDeltaTime*/) {
  for (Collider* collider : _colliders) {
    if (!collider->_body->IsEnabled()) continue;
    collider->SyncFromTransform();
    collider->BeforeStep();
    const b2Vec2 start = collider->_body->GetPosition();
    collider->_stepStart = {start.x, start.y};
  }
  _box2d->collector.stepping = true;
  _box2d->world.Step(deltaTime, kVelocityIterations, kPositionIterations);
  _box2d->collector.stepping = false;
  for (Collider* collider : _colliders) {
    if (collider->_body->IsEnabled()) collider->SettleStep();
  }
  for (Collider* collider : _colliders) {
    if (collider->_body->IsEnabled()) collider->AfterStep();
  }
  DeliverContacts();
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
