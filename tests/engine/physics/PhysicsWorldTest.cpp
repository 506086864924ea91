#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/StaticCollider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Scene.h"

namespace engine::physics {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// Writes every trigger contact its object receives into a shared journal.
struct ContactJournal : Component {
  explicit ContactJournal(std::vector<std::string>* journal) : journal(journal) {}
  void OnTriggerEnter(GameObject& other) override {
    journal->push_back(GetGameObject().Name() + "+" + other.Name());
  }
  void OnTriggerExit(GameObject& other) override {
    journal->push_back(GetGameObject().Name() + "-" + other.Name());
  }
  std::vector<std::string>* journal;
};

ColliderShape Circle(float radius) {
  ColliderShape shape;
  shape.radius = radius;
  return shape;
}

ColliderShape Box(float width, float depth) {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.size = {width, depth};
  return shape;
}

class PhysicsWorldTest : public testing::Test {
 protected:
  PhysicsWorldTest() {
    scene.Context().physics = &world;
    scene.AddSystem(world, SceneSystem::Phase::BeforeUpdate);
  }

  template <class C>
  C& Make(const std::string& name, const glm::vec3& position, const ColliderShape& shape) {
    GameObject& object = scene.CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<ContactJournal>(&journal);
    C& collider = object.AddComponent<C>();
    collider.SetShape(shape);
    return collider;
  }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i)
      scene.RunSystems(SceneSystem::Phase::BeforeUpdate, kStep, kStep);
  }

  static glm::vec3 PositionOf(const Component& c) { return c.GetTransform().Position(); }

  PhysicsWorld world;
  Scene scene;
  std::vector<std::string> journal;
};

struct PassCase {
  const char* name;
  ColliderShape trigger;
  float thinnest;
  float start;
};

TEST_F(PhysicsWorldTest, TeleportAtTheLargestStepNeverPassesATriggerUnseen) {
  const PassCase cases[] = {
      {"thin box", Box(0.2f, 3.0f), 0.2f, -2.0f},
      {"thin box, other phase", Box(0.2f, 3.0f), 0.2f, -2.0573f},
      {"turned box", Box(3.0f, 0.2f), 0.2f, -1.9311f},  // turned a quarter, so thin along x
      {"small circle", Circle(0.1f), 0.2f, -2.0411f},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    TriggerVolume& trigger = Make<TriggerVolume>("T", {0, 0, 0}, c.trigger);
    if (std::string(c.name) == "turned box")
      trigger.GetTransform().SetRotation(EulerRotation({0, 90, 0}));
    EXPECT_FLOAT_EQ(trigger.Shape().ThinnestExtent(), c.thinnest);
    Body& unit = Make<Body>("U", {c.start, 0.25f, 0}, Circle(0.01f));
    unit.SetCollisionFilter(2, Collider::kDefaultCategory);  // solid with nothing, sees triggers
    Step(60);  // parked for a second first: a resting body must not stop seeing triggers
    const float step = c.thinnest * 0.999f;
    for (float x = c.start; x < 2.0f; x += step) {
      unit.GetTransform().SetPosition({x, 0.25f, 0});
      Step();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"T+U", "U+T", "T-U", "U-T"}));
    EXPECT_FLOAT_EQ(PositionOf(unit).y, 0.25f);  // the height is the transform's
    scene.Destroy(trigger.GetGameObject());
    scene.Destroy(unit.GetGameObject());
    scene.FlushDestroyed();
  }
  EXPECT_EQ(world.ColliderCount(), 0u);
}

TEST_F(PhysicsWorldTest, ATriggerTurnsWithItsTransformAndBackAgain) {
  GameObject& parent = scene.CreateObject("P");
  TriggerVolume& trigger = Make<TriggerVolume>("T", {0, 0, 0}, Box(3.0f, 0.2f));  // long along x
  trigger.GetTransform().SetParent(&parent.GetTransform());
  Make<Body>("U", {1.0f, 0, 0}, Circle(0.05f));  // inside only while the trigger lies along x
  struct Turn {
    const char* name;
    Transform* turned;
    float yaw;
    const char* contact;  // what the step after the turn reports, if anything
  };
  const Turn turns[] = {
      {"unturned", nullptr, 0, "T+U"},
      {"a quarter", &trigger.GetTransform(), 90, "T-U"},
      {"back to the same rotation", &trigger.GetTransform(), 0, "T+U"},
      {"a half turn lies along x again", &trigger.GetTransform(), 180, nullptr},
      {"through its parent", &parent.GetTransform(), 90, "T-U"},
      {"the parent back", &parent.GetTransform(), 0, "T+U"},
  };
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.name);
    journal.clear();
    if (turn.turned != nullptr) turn.turned->SetLocalRotation(EulerRotation({0, turn.yaw, 0}));
    Step();
    std::erase_if(journal, [](const std::string& entry) { return entry[0] != 'T'; });
    EXPECT_EQ(journal, turn.contact == nullptr ? std::vector<std::string>{}
                                               : std::vector<std::string>{turn.contact});
  }
}

TEST_F(PhysicsWorldTest, ContactsArriveAfterTheStepExitsFirstInJoiningOrder) {
  Make<TriggerVolume>("A", {0, 0, 0}, Box(1, 1));
  Make<TriggerVolume>("B", {5, 0, 0}, Box(1, 1));
  Body& u1 = Make<Body>("U1", {-3, 0, 0}, Circle(0.2f));
  Body& u2 = Make<Body>("U2", {-3, 0, 3}, Circle(0.2f));
  Step();
  EXPECT_TRUE(journal.empty());

  // Made in the reverse order of joining, delivered in joining order.
  u2.GetTransform().SetPosition({5, 0, 0});
  u1.GetTransform().SetPosition({0.1f, 0, 0});
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"A+U1", "U1+A", "B+U2", "U2+B"}));

  journal.clear();
  u1.GetTransform().SetPosition({5, 0, 0.1f});  // out of A and into B in one step
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"A-U1", "U1-A", "B+U1", "U1+B"}));
}

TEST_F(PhysicsWorldTest, DisabledTriggerReportsNoExitAndEntersAgainWhenEnabled) {
  TriggerVolume& trigger = Make<TriggerVolume>("T", {0, 0, 0}, Box(1, 1));
  Make<Body>("U", {0, 0, 0}, Circle(0.2f));
  Step();
  ASSERT_EQ(journal.size(), 2u);

  journal.clear();
  trigger.SetEnabled(false);
  Step(3);
  EXPECT_TRUE(journal.empty());
  trigger.SetEnabled(true);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"T+U", "U+T"}));

  // A moved (dragged) trigger is found where its transform now is.
  journal.clear();
  trigger.SetEnabled(false);
  trigger.GetTransform().SetPosition({4, 0, 0});
  trigger.SetEnabled(true);
  Step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsWorldTest, ObjectDestroyedByAnEarlierHandlerGetsNoContacts) {
  struct DestroyOnEnter : Component {
    void OnTriggerEnter(GameObject& other) override { GetScene().Destroy(other); }
  };
  TriggerVolume& trigger = Make<TriggerVolume>("T", {0, 0, 0}, Box(1, 1));
  trigger.GetGameObject().AddComponent<DestroyOnEnter>();
  Make<TriggerVolume>("Later", {0.2f, 0, 0}, Box(1, 1));
  Make<Body>("U", {0, 0, 0}, Circle(0.2f));
  Step();
  // Both sides hear the contact that destroyed the unit; the later trigger never meets it.
  EXPECT_EQ(journal, (std::vector<std::string>{"T+U", "U+T"}));
  scene.FlushDestroyed();
  Step();
  EXPECT_EQ(world.ColliderCount(), 2u);
}

struct FilterCase {
  const char* name;
  int bodyMask;
  int wallCategory;
  bool blocked;
};

TEST_F(PhysicsWorldTest, CollisionFiltersDecideWhatBlocksABody) {
  constexpr int kTrigger = 1;
  constexpr int kUnit = 2;
  constexpr int kEdge = 4;
  const FilterCase cases[] = {
      {"wave: units pass edges", kTrigger, kEdge, false},
      {"fight: edges stop units", kTrigger | kUnit | kEdge, kEdge, true},
      {"edge outside the mask", kTrigger | kUnit, kEdge, false},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene local;
    local.Context().physics = &world;
    GameObject& wallObject = local.CreateObject("Wall");
    wallObject.GetTransform().SetPosition({1, 0, 0});
    StaticCollider& wall = wallObject.AddComponent<StaticCollider>();
    wall.SetShape(Box(0.5f, 4.0f));
    wall.SetCollisionFilter(c.wallCategory, Collider::kAllCategories);
    GameObject& unitObject = local.CreateObject("U");
    Body& unit = unitObject.AddComponent<Body>();
    unit.SetShape(Circle(0.25f));
    unit.SetCollisionFilter(kUnit, c.bodyMask);
    for (int i = 0; i < 90; ++i) {
      unit.MovePosition(PositionOf(unit) + glm::vec3(0.03f, 0, 0));
      world.Step(kStep, kStep);
    }
    const float x = PositionOf(unit).x;
    if (c.blocked) {
      EXPECT_LT(x, 1.0f - 0.25f - 0.25f + 0.05f);  // resting against the wall's near face
    } else {
      EXPECT_NEAR(x, 2.7f, 1e-3f);
    }
  }
}

// Units bump into each other and into edges, as in the arena.
class PhysicsCrowdTest : public PhysicsWorldTest {
 protected:
  static constexpr int kUnit = 2;
  static constexpr int kEdge = 4;
  static constexpr float kRadius = 0.2f;

  StaticCollider& Edge(const std::string& name, const glm::vec3& position,
                       const ColliderShape& shape) {
    StaticCollider& edge = Make<StaticCollider>(name, position, shape);
    edge.SetCollisionFilter(kEdge, Collider::kAllCategories);
    return edge;
  }

  // `columns` along x by `rows` along z, 0.42 apart from `corner`.
  std::vector<Body*> Crowd(int columns, int rows, const glm::vec2& corner) {
    std::vector<Body*> crowd;
    for (int i = 0; i < columns * rows; ++i) {
      Body& unit = Make<Body>("U",
                              {corner.x + static_cast<float>(i % columns) * 0.42f, 0,
                               corner.y + static_cast<float>(i / columns) * 0.42f},
                              Circle(kRadius));
      unit.SetCollisionFilter(kUnit, kUnit | kEdge);
      crowd.push_back(&unit);
    }
    return crowd;
  }

  // Every body walks by `walk` a step, also shoved by those behind it; the farthest any body's
  // rim got in x and in z.
  glm::vec2 Push(const std::vector<Body*>& crowd, const glm::vec3& walk, int steps) {
    glm::vec2 deepest(-10.0f);
    for (int i = 0; i < steps; ++i) {
      for (Body* unit : crowd) unit->MovePosition(PositionOf(*unit) + walk);
      Step();
      for (const Body* unit : crowd) {
        deepest = glm::max(deepest, glm::vec2(PositionOf(*unit).x, PositionOf(*unit).z) + kRadius);
      }
    }
    return deepest;
  }
};

TEST_F(PhysicsCrowdTest, ACrowdPressingAnArenaEdgeNeverGetsIntoIt) {
  // A crowd walks into an edge as thin as the arena's at the fight's pace and keeps pushing.
  // Left alone, the solver's pushes drive the front bodies a quarter of a unit into the edge.
  Edge("Edge", {1, 0, 0}, Box(0.5f, 6.0f));
  const float deepest = Push(Crowd(10, 6, {-4.0f, -2.5f}), {1.5f * kStep, 0, 0}, 600).x;
  EXPECT_GT(deepest, 0.7f);   // the crowd did reach the edge's near face at 0.75
  EXPECT_LT(deepest, 0.76f);  // and never got more than a hair into it
}

TEST_F(PhysicsCrowdTest, ACrowdRushingAnEdgeNeverComesOutOnItsFarSide) {
  // Pressed hard, the front bodies are driven past the edge's middle within one step; they
  // must still go back out the side they came from.
  for (const float speed : {9.0f, 14.0f}) {
    SCOPED_TRACE(speed);
    StaticCollider& edge = Edge("Edge", {1, 0, 0}, Box(0.5f, 6.0f));
    const std::vector<Body*> crowd = Crowd(24, 8, {-10.0f, -1.5f});
    const float deepest = Push(crowd, {speed * kStep, 0, 0}, 600).x;
    EXPECT_GT(deepest, 0.7f);
    EXPECT_LT(deepest, 0.76f);
    scene.Destroy(edge.GetGameObject());
    for (Body* unit : crowd) scene.Destroy(unit->GetGameObject());
    scene.FlushDestroyed();
  }
}

TEST_F(PhysicsCrowdTest, ACrowdPressingIntoACornerStaysOutOfBothEdges) {
  // Moved out of one edge, a front body must not end up in the other.
  Edge("East", {1, 0, 0}, Box(0.5f, 6.0f));
  Edge("North", {-2, 0, 1}, Box(6.0f, 0.5f));
  const float walk = 1.5f * kStep * 0.7071f;
  const glm::vec2 deepest = Push(Crowd(7, 7, {-2.5f, -2.5f}), {walk, 0, walk}, 600);
  // Both near faces are at 0.75; the crowd reached each and got no more than a hair into it.
  EXPECT_GT(deepest.x, 0.7f);
  EXPECT_GT(deepest.y, 0.7f);
  EXPECT_LT(deepest.x, 0.76f);
  EXPECT_LT(deepest.y, 0.76f);
}

TEST_F(PhysicsWorldTest, UnitsPushEachOtherOnlyWhenTheirMasksMeet) {
  for (const bool solid : {false, true}) {
    SCOPED_TRACE(solid ? "fight" : "wave");
    Body& a = Make<Body>("A", {0, 0, 0}, Circle(0.5f));
    Body& b = Make<Body>("B", {0.3f, 0, 0}, Circle(0.5f));
    const int mask = solid ? 2 : 1;
    a.SetCollisionFilter(2, mask);
    b.SetCollisionFilter(2, mask);
    Step(30);
    const float gap = PositionOf(b).x - PositionOf(a).x;
    if (solid) {
      EXPECT_GT(gap, 0.95f);
      EXPECT_NEAR(PositionOf(a).x + PositionOf(b).x, 0.3f, 1e-3f);  // equal bodies share the push
      EXPECT_NEAR(glm::length(a.Velocity()), 0.0f, 1e-3f);          // separation leaves no drift
    } else {
      EXPECT_FLOAT_EQ(gap, 0.3f);
    }
    scene.Destroy(a.GetGameObject());
    scene.Destroy(b.GetGameObject());
    scene.FlushDestroyed();
  }
}

TEST_F(PhysicsWorldTest, FrozenBodyFollowsOnlyItsTransform) {
  Body& frozen = Make<Body>("F", {0, 0, 0}, Circle(0.5f));
  Body& pusher = Make<Body>("P", {0.5f, 0, 0}, Circle(0.5f));
  frozen.SetCollisionFilter(2, 2);
  pusher.SetCollisionFilter(2, 2);
  frozen.SetLock(Body::Lock::Frozen);
  frozen.SetVelocity({3, 0, 0});
  frozen.MovePosition({2, 0, 0});
  Step(20);
  EXPECT_EQ(PositionOf(frozen), glm::vec3(0, 0, 0));
  EXPECT_GT(PositionOf(pusher).x, 0.9f);
  EXPECT_EQ(frozen.Velocity(), glm::vec3(0.0f));

  frozen.GetTransform().SetPosition({-3, 0, 1});  // the walk to the line-up moves it directly
  Step();
  EXPECT_EQ(PositionOf(frozen), glm::vec3(-3, 0, 1));

  frozen.SetLock(Body::Lock::MoveXZ);
  frozen.SetVelocity({0, 5, 1});  // the height part is dropped
  Step(6);
  EXPECT_NEAR(PositionOf(frozen).z, 1.1f, 1e-4f);
  EXPECT_EQ(PositionOf(frozen).y, 0.0f);
}

// A body far from anything it could touch is left where it stood in Box2D (parked); whatever
// then changes, it must see and be seen as a teleported body would.
struct FarBodyCase {
  const char* name;
  glm::vec3 start;  // where it is made; it then strolls 1 along z
  std::function<void(TriggerVolume& trigger, Body& unit)> change;
  std::vector<std::string> contacts;  // reported from the change on
  glm::vec3 end;
  float tolerance;
};

TEST_F(PhysicsWorldTest, ABodyFarFromEverythingSeesWhatATeleportedOneWould) {
  const glm::vec3 far{6, 0, 0};
  const glm::vec3 strolled = far + glm::vec3(0, 0, 1);
  const std::vector<std::string> entered{"T+U", "U+T"};
  const auto walkBy = [this](Body& unit, float z) {
    for (float x = 6.0f; x > 0.0f; x -= 0.25f) {
      unit.GetTransform().SetPosition({x, 0, 0.9f});
      Step();
    }
    unit.GetTransform().SetPosition({0, 0, z});
  };
  const FarBodyCase cases[] = {
      {"a trigger is dragged to where it stood before its stroll",
       far,
       [&](TriggerVolume& t, Body&) { t.GetTransform().SetPosition(far); },
       {},
       strolled,
       0.0f},
      {"a trigger is dragged onto it", far,
       [&](TriggerVolume& t, Body&) { t.GetTransform().SetPosition(strolled); }, entered, strolled,
       0.0f},
      {"it is put down inside a trigger",
       far,
       [](TriggerVolume&, Body& u) {
         u.GetTransform().SetPosition({0.2f, 0, 0});
       },
       entered,
       {0.2f, 0, 0},
       0.0f},
      {"it walks by a trigger and stops just short of it",  // 0.71 reaches the box's skin
       far,
       [&](TriggerVolume&, Body& u) { walkBy(u, 0.75f); },
       {},
       {0, 0, 0.75f},
       0.0f},
      {"it walks by a trigger and just into it",
       far,
       [&](TriggerVolume&, Body& u) { walkBy(u, 0.70f); },
       entered,
       {0, 0, 0.70f},
       0.0f},
      {"it jumps out of a trigger and away",
       {0, 0, -0.5f},  // strolls inside it
       [](TriggerVolume&, Body& u) {
         u.GetTransform().SetPosition({-6, 0, 0});
       },
       {"T-U", "U-T"},
       {-6, 0, 0},
       0.0f},
      {"an edge is built over its rim",
       far,
       [this, &strolled](TriggerVolume&, Body&) {
         Make<StaticCollider>("E", strolled + glm::vec3(0, 0, 0.35f), Box(6, 0.5f))
             .SetCollisionFilter(4, Collider::kAllCategories);
       },
       {},
       strolled - glm::vec3(0, 0, 0.1f),  // pushed back out the near side
       0.02f},
      {"it is given a speed",
       far,
       [](TriggerVolume&, Body& u) {
         u.SetVelocity({0, 0, 3});
       },
       {},
       strolled + glm::vec3(0, 0, 0.05f),
       1e-5f},
      {"it is disabled, moved into a trigger and enabled",
       far,
       [this](TriggerVolume&, Body& u) {
         u.SetEnabled(false);
         Step();
         u.GetTransform().SetPosition({0.1f, 0, 0});
         u.SetEnabled(true);
       },
       entered,
       {0.1f, 0, 0},
       0.0f},
      {"its filter and a neighbour's change to push each other",
       far,
       [this, &strolled](TriggerVolume&, Body& u) {
         Body& v = Make<Body>("V", strolled + glm::vec3(0, 0, 0.3f), Circle(0.2f));
         v.SetCollisionFilter(2, 1);
         Step();  // with filters that do not meet, neither moves the other
         EXPECT_EQ(PositionOf(u), strolled);
         u.SetCollisionFilter(2, 1 | 2 | 4);
         v.SetCollisionFilter(2, 1 | 2 | 4);
         Step(29);
       },
       {},
       strolled - glm::vec3(0, 0, 0.05f),  // each gave way by half the overlap
       0.005f},
  };
  for (const FarBodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerVolume& trigger = Make<TriggerVolume>("T", {0, 0, 0}, Box(1, 1));
    Body& unit = Make<Body>("U", c.start, Circle(0.2f));
    unit.SetCollisionFilter(2, 1 | 4);  // sees triggers, stopped by edges
    for (int i = 0; i <= 10; ++i) {
      unit.GetTransform().SetPosition(c.start + glm::vec3(0, 0, 0.1f * static_cast<float>(i)));
      Step();
    }
    journal.clear();
    c.change(trigger, unit);
    Step();
    EXPECT_EQ(journal, c.contacts);
    const glm::vec3 end = PositionOf(unit);
    EXPECT_NEAR(end.x, c.end.x, c.tolerance);
    EXPECT_NEAR(end.z, c.end.z, c.tolerance);
    for (Transform* root : scene.Roots()) scene.Destroy(root->GetGameObject());
    scene.FlushDestroyed();
    EXPECT_EQ(world.ColliderCount(), 0u);
  }
}

TEST_F(PhysicsWorldTest, ABodyFarFromEverythingIsLeftWhereItStoodInBox2D) {
  Make<TriggerVolume>("T", {0, 0, 0}, Box(1, 1));
  Body& unit = Make<Body>("U", {-6, 0, 0}, Circle(0.2f));
  Step();
  const b2Body* body = nullptr;
  for (const b2Body* b = world.Box2DWorld().GetBodyList(); b != nullptr; b = b->GetNext()) {
    if (b->GetType() == b2_dynamicBody) body = b;
  }
  ASSERT_NE(body, nullptr);
  const b2Vec2 stood = body->GetPosition();
  // Walks up to the trigger: untouched in Box2D while far, on its transform's pose once near.
  for (float x = -6.0f; x < 0.0f; x += 0.25f) {
    unit.GetTransform().SetPosition({x, 0, 0});
    Step();
    const bool near = x > -0.81f;  // within 0.1 of the trigger's rim (its skin is 0.01)
    EXPECT_EQ(body->GetPosition().x, near ? x : stood.x) << x;
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"T+U", "U+T"}));
}

TEST(PhysicsWorldLifetimeTest, WorldOrSceneMayGoFirst) {
  auto world = std::make_unique<PhysicsWorld>();
  auto scene = std::make_unique<Scene>();
  scene->Context().physics = world.get();
  GameObject& object = scene->CreateObject("U");
  object.AddComponent<Body>();
  object.AddComponent<TriggerVolume>();
  world.reset();
  scene->Destroy(object);
  scene->FlushDestroyed();  // removal after the world is gone touches nothing

  world = std::make_unique<PhysicsWorld>();
  scene->Context().physics = world.get();
  scene->CreateObject("V").AddComponent<Body>();
  EXPECT_EQ(world->ColliderCount(), 1u);
  scene.reset();  // teardown without hooks still leaves the world
  EXPECT_EQ(world->ColliderCount(), 0u);
}

}  // namespace
}  // namespace engine::physics
