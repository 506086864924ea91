#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Records every hook into a shared journal.
struct Probe : Component {
  explicit Probe(std::vector<std::string>* journal, std::string name) : journal(journal), name(std::move(name)) {}
  void Awake() override { journal->push_back(name + ":awake"); }
  void OnEnable() override { journal->push_back(name + ":enable"); }
  void OnDisable() override { journal->push_back(name + ":disable"); }
  void Start() override { journal->push_back(name + ":start"); }
  void Update(float) override { journal->push_back(name + ":update"); }
  void OnDestroy() override { journal->push_back(name + ":destroy"); }
  std::vector<std::string>* journal;
  std::string name;
};

TEST(SceneTest, WorldPlacementFollowsParentsAndSurvivesReparenting) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  GameObject& child = scene.CreateObject("child", &parent.GetTransform());
  child.GetTransform().SetLocalPosition({1, 0, 0});
  EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 12.0f);

  child.GetTransform().SetParent(nullptr);
  EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 12.0f);
  EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 2.0f);
  EXPECT_EQ(scene.Roots().size(), 2u);

  child.GetTransform().SetParent(&parent.GetTransform(), false);
  EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 10.0f + 2.0f * 12.0f);
  EXPECT_EQ(scene.Find("parent/child"), &child);
}

TEST(SceneTest, DestroyIsDeferredHarmlessTwiceAndEmptiesRefs) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent.GetTransform());
  Probe& probe = child.AddComponent<Probe>(&journal, "c");
  Ref<Probe> ref(&probe);
  Ref<GameObject> parentRef(&parent);

  scene.Destroy(parent);
  scene.Destroy(parent);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  EXPECT_TRUE(child.IsDestroyed());
  scene.FlushDestroyed();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(parentRef);
  EXPECT_EQ(scene.ObjectCount(), 0u);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:enable", "c:disable", "c:destroy"}));

  // A reused slot must not revive old handles.
  scene.CreateObject("again");
  EXPECT_FALSE(parentRef);
}

TEST(SceneTest, UpdateRunsStartOnceInSceneOrderAndSkipsInactive) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<Probe>(&journal, "a");
  GameObject& b = scene.CreateObject("b", &a.GetTransform());
  b.AddComponent<Probe>(&journal, "b");
  GameObject& c = scene.CreateObject("c");
  c.AddComponent<Probe>(&journal, "c");
  journal.clear();

  scene.Update(0.1f);
  scene.Update(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "a:update", "b:start", "b:update", "c:start",
                                               "c:update", "a:update", "b:update", "c:update"}));

  journal.clear();
  a.SetActive(false);
  scene.Update(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "b:disable", "c:update"}));
  EXPECT_FALSE(b.ActiveInHierarchy());
  EXPECT_EQ(a.GetComponentInChildren<Probe>(), nullptr);
  EXPECT_NE(a.GetComponentInChildren<Probe>(true), nullptr);
  EXPECT_EQ(b.GetComponentInParent<Probe>(), b.GetComponent<Probe>());
}

}  // namespace
}  // namespace engine
