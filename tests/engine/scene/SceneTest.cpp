/*
 * Exercises a Scene's object tree: world placement through parents, deferred destruction, handles,
 * and the order in which component hooks run. Probe components append each hook to a journal the
 * test owns, so order and repetition are checked by comparing whole lists of strings. The
 * transform tests instead recompute world values from local ones by walking up the parents and
 * demand exact equality. Scene::Update drives Start and Update, while FlushDestroyed completes
 * what Destroy only marks.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Records every hook into a shared journal.
struct Probe : Component {
  // The journal is borrowed, so several probes can write to one list and their relative order is
  // kept.
  explicit Probe(std::vector<std::string>* journal, std::string name)
      : journal(journal), name(std::move(name)) {}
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
  // The parent's scale applies to the child's offset: 10 + 2 * 1 = 12.
  EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 12.0f);

  // By default a new parent keeps the world placement, so the local values absorb what the old
  // parent gave: position 12 and scale 2.
  child.GetTransform().SetParent(nullptr);
  EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 12.0f);
  EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 2.0f);
  EXPECT_EQ(scene.Roots().size(), 2u);

  // With false the local values stay and the world placement moves instead. The local x is 12 by
  // now, giving 10 + 2 * 12 = 34.
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 10.0f + 2.0f * 12.0f);
  EXPECT_EQ(scene.Find("parent/child"), &child);
}

// World values walked up the parents from the local ones, as a cache must reproduce them bit
// for bit. The local matrix is built here too, since the transform keeps its own.
glm::mat4 FreshLocalMatrix(const Transform& t) {
  // Scale applies first, then rotation, then translation. The comparisons are exact, so another
  // order or grouping of these products could fail through rounding alone.
  return glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
         glm::scale(glm::mat4(1.0f), t.LocalScale());
}
// Recursion multiplies from the root downwards, finishing each parent's matrix before the child's
// local one is applied.
glm::mat4 WalkedMatrix(const Transform& t) {
  return t.Parent() == nullptr ? FreshLocalMatrix(t)
                               : WalkedMatrix(*t.Parent()) * FreshLocalMatrix(t);
}
glm::quat WalkedRotation(const Transform& t) {
  return t.Parent() == nullptr ? t.LocalRotation()
                               : WalkedRotation(*t.Parent()) * t.LocalRotation();
}
// Scales multiply per axis and ignore rotation, so under a rotated, unevenly scaled parent this
// can differ from the scale held in the matrix.
glm::vec3 WalkedScale(const Transform& t) {
  return t.Parent() == nullptr ? t.LocalScale() : WalkedScale(*t.Parent()) * t.LocalScale();
}
// The local position goes through the parent's matrix as a point, with w = 1 so that the parent's
// translation counts. The object's own rotation and scale play no part.
glm::vec3 WalkedPosition(const Transform& t) {
  return t.Parent() == nullptr
             ? t.LocalPosition()
             : glm::vec3(WalkedMatrix(*t.Parent()) * glm::vec4(t.LocalPosition(), 1.0f));
}

TEST(SceneTest, CachedWorldValuesMatchAWalkUpTheParentsAfterAnyChange) {
  // Random edits anywhere in a small tree, each followed by reads of random objects, so a value
  // cached below an edited or re-parented object would be caught stale.
  Scene scene;
  std::vector<Transform*> objects;
  for (int i = 0; i < 12; ++i) {
    // Builds a binary tree: object 0 is the root, and object 11 hangs under 5, which hangs under
    // 2, which hangs under 0.
    Transform* parent = i == 0 ? nullptr : objects[static_cast<std::size_t>((i - 1) / 2)];
    objects.push_back(&scene.CreateObject("o" + std::to_string(i), parent).GetTransform());
  }
  // A fixed seed repeats the same sequence on the next run, so the step number in a failure
  // message leads back to the same edit.
  std::mt19937 random(5);
  std::uniform_real_distribution<float> value(-2.0f, 2.0f);
  std::uniform_int_distribution<std::size_t> pick(0, objects.size() - 1);
  const auto randomRotation = [&] {
    return glm::normalize(glm::quat(value(random), value(random), value(random), value(random)));
  };
  for (int step = 0; step < 2000; ++step) {
    Transform& edited = *objects[pick(random)];
    switch (random() % 8) {
      case 0:
        edited.SetLocalPosition({value(random), value(random), value(random)});
        break;
      case 1:
        edited.SetLocalRotation(randomRotation());
        break;
      case 2:
        // The x scale stays between 0.5 and 2.5, so it never reaches zero, and it is uneven across
        // the axes.
        edited.SetLocalScale({1.5f + value(random) * 0.5f, 1.0f, 1.2f});
        break;
      case 3:
        edited.SetPosition({value(random), value(random), value(random)});
        break;
      case 4: {
        // Goes through the parent's kept inverse rotation.
        const glm::quat rotation = randomRotation();
        edited.SetRotation(rotation);
        // The local rotation is the world one with the parent's undone: inverse(parent) *
        // rotation. The parent's part comes from a fresh walk, so a stale kept inverse would show
        // here.
        const glm::quat local = edited.Parent() == nullptr
                                    ? rotation
                                    : glm::inverse(WalkedRotation(*edited.Parent())) * rotation;
        ASSERT_EQ(edited.LocalRotation(), local) << "step " << step;
        break;
      }
      case 5:
        // The pick may be the object itself or one of its descendants. The recursive walks end
        // only if SetParent leaves no cycle behind.
        edited.SetParent(random() % 4 == 0 ? nullptr : objects[pick(random)], random() % 2 == 0);
        break;
      case 6:
        // Setting what is there already keeps whatever is cached.
        edited.SetLocalPosition(edited.LocalPosition());
        edited.SetLocalRotation(edited.LocalRotation());
        edited.SetLocalScale(edited.LocalScale());
        break;
      default:
        break;  // reads only
    }
    // One kind of value a read: each is cached on its own.
    for (int read = 0; read < 3; ++read) {
      // The object read is chosen independently of the one edited, so reads also fill caches that
      // later edits elsewhere in the tree have to invalidate.
      const Transform& t = *objects[pick(random)];
      switch (random() % 4) {
        case 0:
          ASSERT_EQ(t.LocalToWorldMatrix(), WalkedMatrix(t)) << "step " << step;
          break;
        case 1:
          ASSERT_EQ(t.Position(), WalkedPosition(t)) << "step " << step;
          break;
        case 2:
          ASSERT_EQ(t.Rotation(), WalkedRotation(t)) << "step " << step;
          break;
        default:
          ASSERT_EQ(t.LossyScale(), WalkedScale(t)) << "step " << step;
          break;
      }
    }
  }
}

TEST(SceneTest, DestroyIsDeferredHarmlessTwiceAndEmptiesRefs) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent.GetTransform());
  Probe& probe = child.AddComponent<Probe>(&journal, "c");
  Ref<Probe> ref(&probe);
  Ref<GameObject> parentRef(&parent);

  // Destroying the parent marks the child as well, and the second call must add nothing: the
  // journal below holds a single disable and a single destroy.
  scene.Destroy(parent);
  scene.Destroy(parent);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  EXPECT_TRUE(child.IsDestroyed());
  scene.FlushDestroyed();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(parentRef);
  EXPECT_EQ(scene.ObjectCount(), 0u);
  // No start appears because the scene was never updated. Disable comes before destroy.
  EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:enable", "c:disable", "c:destroy"}));

  // A reused slot must not revive old handles.
  scene.CreateObject("again");
  EXPECT_FALSE(parentRef);
}

TEST(SceneTest, RefsOutliveTheirObjectButReadingOneAfterItsSceneEndedStops) {
  Ref<GameObject> kept;
  {
    // The inner scope ends the scene while the handle declared outside it lives on.
    Scene first;
    kept = &first.CreateObject("kept");
  }
  Ref<GameObject> copy = kept;  // copying and destroying read nothing
  // A new scene in the same place must not take the old handle for one of its own.
  Scene second;
  second.CreateObject("other");
  // EXPECT_DEATH runs the read in a separate process and matches its error output, so the test
  // itself carries on after the abort.
  EXPECT_DEATH((void)copy.Get(), "scene that has ended");
  EXPECT_DEATH((void)static_cast<bool>(kept), "scene that has ended");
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
  // Drops the awake and enable entries written while the components were added.
  journal.clear();

  scene.Update(0.1f);
  scene.Update(0.1f);
  // A parent comes before its child, and roots follow in creation order. Each start is followed at
  // once by that probe's first update, before the next object is reached.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a:start", "a:update", "b:start", "b:update", "c:start",
                                      "c:update", "a:update", "b:update", "c:update"}));

  journal.clear();
  a.SetActive(false);
  scene.Update(0.1f);
  // Switching off the parent disables the child's component too, at once and parent first, so both
  // entries precede the update of c.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "b:disable", "c:update"}));
  EXPECT_FALSE(b.ActiveInHierarchy());
  // The search passes over inactive objects unless true is given.
  EXPECT_EQ(a.GetComponentInChildren<Probe>(), nullptr);
  EXPECT_NE(a.GetComponentInChildren<Probe>(true), nullptr);
  // The search upwards begins at the object itself and finds its probe even though the object is
  // inactive.
  EXPECT_EQ(b.GetComponentInParent<Probe>(), b.GetComponent<Probe>());
}

// Has no Update of its own, so a subtree of these goes quiet for the walk once started.
struct Quiet : Component {
  explicit Quiet(std::vector<std::string>* journal) : journal(journal) {}
  void Start() override { journal->push_back("quiet:start"); }
  std::vector<std::string>* journal;
};

// Makes a probe under `parent` from its Update, once.
struct Spawner : Component {
  Spawner(std::vector<std::string>* journal, Transform* parent)
      : journal(journal), parent(parent) {}
  void Update(float) override {
    // A null parent marks the work as done, so later frames spawn nothing more.
    if (parent == nullptr) return;
    GetScene().CreateObject("spawned", parent).AddComponent<Probe>(journal, "spawned");
    parent = nullptr;
  }
  std::vector<std::string>* journal;
  Transform* parent;
};

TEST(SceneTest, UpdateReachesWhateverJoinsASubtreeThatHadNothingToUpdate) {
  struct World {
    // Members are destroyed in reverse order, so the journal outlives the scene and the probes
    // that point to it.
    std::vector<std::string> journal;
    Scene scene;
    GameObject* before = nullptr;  // a root walked before the quiet one
    GameObject* quiet = nullptr;
    GameObject* deep = nullptr;       // quiet/mid/deep
    GameObject* asleep = nullptr;     // quiet/mid/asleep, inactive, with a probe
    Probe* disabled = nullptr;        // on deep
    GameObject* elsewhere = nullptr;  // a root after the quiet one, with a probe
  };
  struct Case {
    const char* name;
    // A plain function pointer suffices because the lambdas capture nothing; all they touch comes
    // in through World.
    void (*change)(World&);
    std::vector<std::string> nextFrame;
  };
  // Objects that have never updated show a start before their update. The moved one started while
  // settling, so it shows only an update. The spawned one also shows awake and enable, since it is
  // created inside the recorded frame.
  const Case cases[] = {
      {"nothing joins", [](World&) {}, {"elsewhere:update"}},
      {"a component deep inside",
       [](World& w) { w.deep->AddComponent<Probe>(&w.journal, "added"); },
       {"added:start", "added:update", "elsewhere:update"}},
      {"a component without Update starts",
       [](World& w) { w.deep->AddComponent<Quiet>(&w.journal); },
       {"quiet:start", "elsewhere:update"}},
      {"a child of a quiet object",
       [](World& w) {
         w.scene.CreateObject("child", &w.deep->GetTransform())
             .AddComponent<Probe>(&w.journal, "child");
       },
       {"child:start", "child:update", "elsewhere:update"}},
      {"a disabled component enabled",
       [](World& w) { w.disabled->SetEnabled(true); },
       {"disabled:start", "disabled:update", "elsewhere:update"}},
      {"an inactive child activated",
       [](World& w) { w.asleep->SetActive(true); },
       {"asleep:start", "asleep:update", "elsewhere:update"}},
      {"a busy object moved in",
       [](World& w) { w.elsewhere->GetTransform().SetParent(&w.deep->GetTransform()); },
       {"elsewhere:update"}},
      {"made during the walk by an object walked earlier",
       [](World& w) { w.before->AddComponent<Spawner>(&w.journal, &w.deep->GetTransform()); },
       {"spawned:awake", "spawned:enable", "spawned:start", "spawned:update", "elsewhere:update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.before = &w.scene.CreateObject("before");
    w.quiet = &w.scene.CreateObject("quiet");
    w.quiet->AddComponent<Quiet>(&w.journal);
    GameObject& mid = w.scene.CreateObject("mid", &w.quiet->GetTransform());
    w.deep = &w.scene.CreateObject("deep", &mid.GetTransform());
    w.deep->AddComponent<Quiet>(&w.journal);
    w.disabled = &w.deep->AddComponent<Probe>(&w.journal, "disabled");
    // Disabled before the first Update, so its Start is still owed when a case enables it later.
    w.disabled->SetEnabled(false);
    w.asleep = &w.scene.CreateObject("asleep", &mid.GetTransform());
    w.asleep->AddComponent<Probe>(&w.journal, "asleep");
    w.asleep->SetActive(false);
    w.elsewhere = &w.scene.CreateObject("elsewhere");
    w.elsewhere->AddComponent<Probe>(&w.journal, "elsewhere");
    // The first frame runs the pending starts; the further ones let the walk find nothing left to
    // do under the quiet root.
    for (int frame = 0; frame < 3; ++frame) w.scene.Update(0.1f);  // the quiet subtree settles
    c.change(w);
    // Hooks that the change itself fires, such as awake or enable, are dropped, leaving only what
    // the next frame does.
    w.journal.clear();
    w.scene.Update(0.1f);
    EXPECT_EQ(w.journal, c.nextFrame);
    w.journal.clear();
    w.scene.Update(0.1f);
    // One-time hooks must not repeat, so the second frame is expected to hold just the updates of
    // the first, in the same order. For the spawned case that is spawned:update, then
    // elsewhere:update. A subtree reached once and then skipped again would fail here.
    std::vector<std::string> updates;
    for (const std::string& entry : c.nextFrame) {
      if (entry.ends_with(":update")) updates.push_back(entry);
    }
    EXPECT_EQ(w.journal, updates) << "and on the frame after";
  }
}

}  // namespace
}  // namespace engine
