/*
 * Loads small JSON templates through EngineContent and checks both outcomes for physics
 * components. Valid fields must reach the Body and TriggerVolume of the instantiated object, while
 * bad ones must fail the load with messages that give the component's index, the field and the
 * rule it broke.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Body.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Scene.h"
#include "support/EngineContent.h"

namespace engine::physics {
namespace {

TEST(PhysicsContentTest, AuthoredShapesFiltersAndLocks) {
  EngineContent c({{"PFB_Unit.json", R"({"object": {"components": [
      {"type": "Body", "_shape": "Circle", "_radius": 0.3, "_category": 2, "_mask": 5, "_lock": "Frozen"}],
      "children": [{"name": "Hit", "components": [{"type": "TriggerVolume", "_shape": "Box", "_size": [0.4, 1.5], "_center": [0, 0.2]}]}]}})"}});
  ASSERT_TRUE(c.loaded) << c.errors.Format();
  Scene scene;
  scene.Context().content = &c.content;
  GameObject& unit = scene.Instantiate(*c.content.FindTemplate("PFB_Unit"));
  const Body* body = unit.GetComponent<Body>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->Shape().radius, 0.3f);
  EXPECT_EQ(body->Category(), 2);
  // 5 is 1 | 4, so it leaves out the unit's own category, 2.
  EXPECT_EQ(body->Mask(), 5);
  EXPECT_EQ(body->GetLock(), Body::Lock::Frozen);
  const TriggerVolume* hit = unit.GetComponentInChildren<TriggerVolume>();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Shape().kind, ColliderShape::Kind::Box);
  // The smaller side of the 0.4 by 1.5 box.
  EXPECT_FLOAT_EQ(hit->Shape().ThinnestExtent(), 0.4f);
  EXPECT_FLOAT_EQ(hit->Shape().center.y, 0.2f);
}

TEST(PhysicsContentTest, BadShapesAndFiltersAreNamed) {
  // Two components with several faults between them: loading must go on past the first fault and
  // collect them all. A category of 0 is refused, though a mask may be 0.
  EngineContent c({{"PFB_Bad.json", R"({"object": {"components": [
      {"type": "TriggerVolume", "_shape": "Box", "_size": [0, 1], "_category": 0},
      {"type": "Body", "_radius": -1, "_mask": 70000, "_lock": "Sideways"}]}})"}});
  EXPECT_FALSE(c.loaded);
  const std::string text = c.errors.Format();
  for (const char* expected : {
           "object.components[0]._size: both sides must be greater than 0",
           "object.components[0]._category: must be in 1..65535",
           "object.components[1]._radius: must be greater than 0",
           "object.components[1]._mask: must be in 0..65535",
           "object.components[1]._lock: unknown value \"Sideways\"",
       }) {
    // Searching the whole text keeps the order of the messages out of the test.
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n"
                                                      << text;
  }
}

}  // namespace
}  // namespace engine::physics
