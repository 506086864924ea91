#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/content/Content.h"
#include "engine/content/EngineComponents.h"
#include "engine/physics/Body.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Scene.h"

namespace engine::physics {
namespace {

class PhysicsContentTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("physics_content_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    RegisterEngineComponents(content.Components());
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

  std::filesystem::path folder;
  Content content;
  ContentErrors errors;
};

TEST_F(PhysicsContentTest, AuthoredShapesFiltersAndLocks) {
  Write("PFB_Unit.json", R"({"object": {"components": [
      {"type": "Body", "_shape": "Circle", "_radius": 0.3, "_category": 2, "_mask": 5, "_lock": "Frozen"}],
      "children": [{"name": "Hit", "components": [{"type": "TriggerVolume", "_shape": "Box", "_size": [0.4, 1.5], "_center": [0, 0.2]}]}]}})");
  ASSERT_TRUE(content.Load(folder, errors)) << errors.Format();
  Scene scene;
  scene.Context().content = &content;
  GameObject& unit = scene.Instantiate(*content.FindTemplate("PFB_Unit"));
  const Body* body = unit.GetComponent<Body>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->Shape().radius, 0.3f);
  EXPECT_EQ(body->Category(), 2);
  EXPECT_EQ(body->Mask(), 5);
  EXPECT_EQ(body->GetLock(), Body::Lock::Frozen);
  const TriggerVolume* hit = unit.GetComponentInChildren<TriggerVolume>();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Shape().kind, ColliderShape::Kind::Box);
  EXPECT_FLOAT_EQ(hit->Shape().ThinnestExtent(), 0.4f);
  EXPECT_FLOAT_EQ(hit->Shape().center.y, 0.2f);
}

TEST_F(PhysicsContentTest, BadShapesAndFiltersAreNamed) {
  Write("PFB_Bad.json", R"({"object": {"components": [
      {"type": "TriggerVolume", "_shape": "Box", "_size": [0, 1], "_category": 0},
      {"type": "Body", "_radius": -1, "_mask": 70000, "_lock": "Sideways"}]}})");
  EXPECT_FALSE(content.Load(folder, errors));
  const std::string text = errors.Format();
  for (const char* expected : {
           "object.components[0]._size: both sides must be greater than 0",
           "object.components[0]._category: must be in 1..65535",
           "object.components[1]._radius: must be greater than 0",
           "object.components[1]._mask: must be in 0..65535",
           "object.components[1]._lock: unknown value \"Sideways\"",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n" << text;
  }
}

}  // namespace
}  // namespace engine::physics
