#include "engine/physics/StaticCollider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

namespace engine::physics {
namespace {

constexpr int kSearchSteps = 16;

// How far `body`, standing at `position`, is from the contact's other fixture (negative:
// inside it), and which way is out of it; the largest float when they are apart.
float Separation(b2Contact& contact, const b2Body& body, const b2Vec2& position, b2Vec2& outward) {
  b2Fixture* a = contact.GetFixtureA();
  b2Fixture* b = contact.GetFixtureB();
  const bool bodyIsA = a->GetBody() == &body;
  const b2Transform at(position, body.GetTransform().q);
  const b2Transform& poseA = bodyIsA ? at : a->GetBody()->GetTransform();
  const b2Transform& poseB = bodyIsA ? b->GetBody()->GetTransform() : at;
  b2Manifold manifold;
  contact.Evaluate(&manifold, poseA, poseB);
  if (manifold.pointCount == 0) return std::numeric_limits<float>::max();
  b2WorldManifold points;
  points.Initialize(&manifold, poseA, a->GetShape()->m_radius, poseB, b->GetShape()->m_radius);
  outward = bodyIsA ? -points.normal : points.normal;
  return *std::min_element(points.separations, points.separations + manifold.pointCount);
}

bool Clear(b2Contact& contact, const b2Body& body, const b2Vec2& position) {
  b2Vec2 unused;
  return Separation(contact, body, position, unused) >= -b2_linearSlop;
}

// The point nearest `inside` on the way from `inside` to `clear` where `body` is clear of the
// contact's static fixture. The fixture is convex, so along a line the body is inside it on
// one stretch only.
b2Vec2 WayOut(b2Contact& contact, const b2Body& body, const b2Vec2& inside, const b2Vec2& clear) {
  float in = 0.0f;
  float out = 1.0f;
  for (int i = 0; i < kSearchSteps; ++i) {
    const float middle = 0.5f * (in + out);
    (Clear(contact, body, inside + middle * (clear - inside)) ? out : in) = middle;
  }
  return inside + out * (clear - inside);
}

}  // namespace

void StaticCollider::SettleStep() {
  // A crowd's pushes can drive its front bodies deep into an edge within one step. Box2D's
  // time-of-impact pass would stop them, at the price of a walk over every contact of the
  // world per impact; undoing the overlap here costs a look at this collider's own contacts.
  b2ContactFilter filter;  // Box2D's own rule of who collides
  for (b2ContactEdge* edge = WorldBody()->GetContactList(); edge != nullptr; edge = edge->next) {
    b2Body* body = edge->other;
    if (body->GetType() != b2_dynamicBody) continue;
    b2Contact* contact = edge->contact;
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor() || !filter.ShouldCollide(a, b)) continue;
    const b2Vec2 now = body->GetPosition();
    if (Clear(*contact, *body, now)) continue;
    // Out the way it came in, never through to the far side: back along its way through the
    // step when it began clear (as a time of impact would), else across the face it stood at.
    const Collider* moved =
        reinterpret_cast<const Collider*>((a->GetBody() == body ? a : b)->GetUserData().pointer);
    const b2Vec2 start(moved->StepStart().x, moved->StepStart().y);
    b2Vec2 outward(0.0f, 0.0f);
    const float startSeparation = Separation(*contact, *body, start, outward);
    b2Vec2 settled;
    if (startSeparation >= -b2_linearSlop) {
      settled = WayOut(*contact, *body, now, start);
      Separation(*contact, *body, settled, outward);
    } else {
      // Far enough along the face's normal to clear the solid from anywhere inside it.
      const b2Vec2 solid = (a->GetBody() == body ? b : a)->GetAABB(0).GetExtents();
      const b2Vec2 own = (a->GetBody() == body ? a : b)->GetAABB(0).GetExtents();
      const float reach = 2.0f * (solid.Length() + own.Length());
      settled = WayOut(*contact, *body, now, now + reach * outward);
    }
    body->SetTransform(settled, body->GetAngle());
    // As a contact would, it keeps no speed into the solid.
    const b2Vec2 velocity = body->GetLinearVelocity();
    const float into = b2Dot(velocity, outward);
    if (into < 0.0f) body->SetLinearVelocity(velocity - into * outward);
  }
}

}  // namespace engine::physics
