/*
 * Checks that showing and hiding a view switches its object's activity and nothing else: transform
 * and the view's own fields survive. Enable and disable callbacks are counted, so a repeated Show
 * or Hide that fired them again would be noticed.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "framework/ui/View.h"

namespace zor::core {
namespace {

// Counts the activity callbacks, which fire on real changes of state.
struct CountingView : View {
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  int enables = 0;
  int disables = 0;
  int hits = 0;  // state of the view's own
};

TEST(ViewTest, HideAndShowChangeOnlyActivityAndRepeatsChangeNothing) {
  engine::Scene scene;
  engine::GameObject& object = scene.CreateObject("UnitView");
  engine::GameObject& child = scene.CreateObject("Model", &object.GetTransform());
  object.GetTransform().SetPosition({1, 0, 2});
  object.GetTransform().SetRotation(engine::EulerRotation({0, 90, 0}));
  auto& view = object.AddComponent<CountingView>();
  view.hits = 3;

  view.Show();
  // Still one: the view was already enabled, so this Show adds no second call.
  EXPECT_EQ(view.enables, 1);
  view.Hide();
  view.Hide();
  EXPECT_FALSE(object.ActiveSelf());
  // The child is never switched itself. It goes inactive through its parent and comes back with
  // it.
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_EQ(view.disables, 1);
  view.Show();
  view.Show();
  EXPECT_EQ(view.enables, 2);
  EXPECT_TRUE(child.ActiveInHierarchy());
  EXPECT_EQ(object.GetTransform().Position(), glm::vec3(1, 0, 2));
  EXPECT_EQ(object.GetTransform().Rotation(), engine::EulerRotation({0, 90, 0}));
  EXPECT_EQ(view.hits, 3);
}

}  // namespace
}  // namespace zor::core
