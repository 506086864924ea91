#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace bench {

// A copy of a Box2D world's bodies and fixtures with nothing around it, to time the bare step
// of the same bodies in the same poses: before each step it takes over the original's poses,
// velocities, sleep and collision filters. The original's bodies must outlive it (none may be
// destroyed meanwhile).
class BareStepTwin {
 public:
  explicit BareStepTwin(const b2World& original) : _world(original.GetGravity()) {
    _world.SetAllowSleeping(original.GetAllowSleeping());
    _world.SetContinuousPhysics(original.GetContinuousPhysics());
    for (const b2Body* body = original.GetBodyList(); body != nullptr; body = body->GetNext()) {
      b2BodyDef def;
      def.type = body->GetType();
      def.position = body->GetPosition();
      def.angle = body->GetAngle();
      def.fixedRotation = body->IsFixedRotation();
      def.allowSleep = body->IsSleepingAllowed();
      def.enabled = body->IsEnabled();
      b2Body* copy = _world.CreateBody(&def);
      for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr;
           fixture = fixture->GetNext()) {
        b2FixtureDef fixtureDef;
        fixtureDef.shape = fixture->GetShape();
        fixtureDef.density = fixture->GetDensity();
        fixtureDef.friction = fixture->GetFriction();
        fixtureDef.isSensor = fixture->IsSensor();
        fixtureDef.filter = fixture->GetFilterData();
        copy->CreateFixture(&fixtureDef);
      }
      _pairs.push_back({body, copy});
    }
  }

  void TakeOverPoses() {
    for (const Pair& pair : _pairs) {
      if (pair.copy->GetType() == b2_staticBody) continue;
      pair.copy->SetTransform(pair.original->GetPosition(), pair.original->GetAngle());
      pair.copy->SetLinearVelocity(pair.original->GetLinearVelocity());
      // Parked bodies sleep, out of the step's islands.
      if (pair.copy->IsAwake() != pair.original->IsAwake())
        pair.copy->SetAwake(pair.original->IsAwake());
      // Parked bodies collide with nothing for a while (our bodies have one fixture each).
      const b2Fixture* original = pair.original->GetFixtureList();
      b2Fixture* copy = pair.copy->GetFixtureList();
      if (original == nullptr || copy == nullptr) continue;
      if (copy->GetFilterData().maskBits != original->GetFilterData().maskBits)
        copy->SetFilterData(original->GetFilterData());
    }
  }

  void Step(float deltaTime, int velocityIterations, int positionIterations) {
    _world.Step(deltaTime, velocityIterations, positionIterations);
  }

 private:
  struct Pair {
    const b2Body* original;
    b2Body* copy;
  };
  b2World _world;
  std::vector<Pair> _pairs;
};

}  // namespace bench
