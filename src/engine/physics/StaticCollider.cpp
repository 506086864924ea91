#include "engine/physics/StaticCollider.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine::physics {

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
    const b2Transform& poseA = a->GetBody()->GetTransform();
    const b2Transform& poseB = b->GetBody()->GetTransform();
    b2Manifold manifold;
    contact->Evaluate(&manifold, poseA, poseB);
    if (manifold.pointCount == 0) continue;
    b2WorldManifold points;
    points.Initialize(&manifold, poseA, a->GetShape()->m_radius, poseB, b->GetShape()->m_radius);
    float separation = points.separations[0];
    for (int i = 1; i < manifold.pointCount; ++i)
      separation = std::min(separation, points.separations[i]);
    // The solver itself leaves resting contacts this far in.
    if (separation >= -b2_linearSlop) continue;
    const b2Vec2 outward = a->GetBody() == body ? -points.normal : points.normal;
    body->SetTransform(body->GetPosition() + (-b2_linearSlop - separation) * outward,
                       body->GetAngle());
    // As a contact would, it keeps no speed into the solid.
    const b2Vec2 velocity = body->GetLinearVelocity();
    const float into = b2Dot(velocity, outward);
    if (into < 0.0f) body->SetLinearVelocity(velocity - into * outward);
  }
}

}  // namespace engine::physics
