/*
 * Checks the life of pooled visual effects, from spawning through ticking to hiding and reuse. A
 * test fills VfxViewParams and calls SpawnVfx on the controller, which takes a hidden view from
 * the template's pool or creates one. Views with a timer or a target to follow register with
 * TickService, and Frame drives them from there. A view that is hidden goes back into its pool.
 * The tick list is shared by the process, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "framework/core/TickService.h"
#include "framework/vfx/VfxContent.h"
#include "framework/vfx/VfxController.h"
#include "framework/vfx/VfxView.h"
#include "support/EngineContent.h"
#include "support/ProcessState.h"

namespace zor::vfx {
namespace {

// The emitter sits on the view's own object, which "." refers to. A burst of three with no
// continuous rate gives a known number of particles.
constexpr const char* kEffect = R"({"object": {"name": "Effect",
    "components": [{"type": "VfxView", "_particleSystem": "."},
                   {"type": "ParticleEmitter", "_duration": 0.5, "_burstCount": 3, "_rateOverTime": 0}]}})";

// Two effect templates whose emitters last 0.5 s, in a scene; pools and ticks start empty.
class VfxViewTest : public ::testing::Test {
 protected:
  VfxViewTest() {
    // Clears what an earlier test may have left on the tick list before anything is spawned here.
    ResetProcessStateForTests();
    EXPECT_TRUE(data.loaded) << data.errors.Format();
    scene.Context().content = &data.content;
  }
  // The body runs before the members are destroyed, so the shared state is cleared while the scene
  // and its views still exist.
  ~VfxViewTest() override { ResetProcessStateForTests(); }

  [[nodiscard]] VfxViewParams Params(const char* prefab, VfxDurationOption option,
                                     float duration = 0.0f) const {
    VfxViewParams params;
    params.Prefab = data.content.FindTemplate(prefab);
    params.DurationOption = option;
    params.Duration = duration;
    return params;
  }
  VfxView* Spawn(const VfxViewParams& params) { return controller.SpawnVfx(params); }
  static void Frame(float deltaTime) { core::TickService::Tick(deltaTime, deltaTime); }
  static bool Shown(const VfxView* view) { return view->GetGameObject().ActiveSelf(); }

  // The declaration order matters: the controller is built from the scene, and the scene's context
  // points into data. Destruction runs the other way round.
  EngineContent data{{{"PFB_A.json", kEffect}, {"PFB_B.json", kEffect}}, RegisterVfxContent};
  engine::Scene scene;
  VfxController controller{scene};
};

TEST_F(VfxViewTest, PoolsAreFirstInFirstOutPerTemplateAndGrowOnDemand) {
  VfxView* longer = Spawn(Params("PFB_A", VfxDurationOption::FIXED_DURATION, 1.0f));
  // The one spawned second ends first, so the order of hiding differs from the order of spawning
  // and the checks below can tell the two apart.
  VfxView* shorter = Spawn(Params("PFB_A", VfxDurationOption::FIXED_DURATION, 0.5f));
  ASSERT_NE(longer, shorter) << "two at once need two instances";
  Frame(0.5f);
  EXPECT_FALSE(Shown(shorter));
  EXPECT_TRUE(Shown(longer));
  Frame(0.5f);
  EXPECT_FALSE(Shown(longer));
  // Both instances have come back, and the pool's order is now shorter, then longer.
  EXPECT_EQ(controller.GetPool(data.content.FindTemplate("PFB_A")).size(), 2u);

  VfxView* other = Spawn(Params("PFB_B", VfxDurationOption::FIXED_DURATION, 1.0f));
  EXPECT_NE(other, shorter);
  EXPECT_NE(other, longer);
  // Reused in the order they were hidden.
  EXPECT_EQ(Spawn(Params("PFB_A", VfxDurationOption::FIXED_DURATION, 1.0f)), shorter);
  EXPECT_EQ(Spawn(Params("PFB_A", VfxDurationOption::FIXED_DURATION, 1.0f)), longer);
  EXPECT_NE(Spawn(Params("PFB_A", VfxDurationOption::FIXED_DURATION, 1.0f)), longer)
      << "empty pool: a new one";
}

TEST_F(VfxViewTest, LifetimeFollowsTheDurationOption) {
  struct Case {
    const char* name;
    VfxDurationOption option;
    float duration;
    int framesShown;  // quarter-second frames after which it is still shown; -1: never hidden
  };
  const Case cases[] = {
      {"fixed 0 s: hidden at its first tick", VfxDurationOption::FIXED_DURATION, 0.0f, 0},
      {"fixed 0.75 s", VfxDurationOption::FIXED_DURATION, 0.75f, 2},
      {"emitter's 0.5 s, duration ignored", VfxDurationOption::PARTICLE_SYSTEM_DURATION, 9.0f, 1},
      {"forever, following nothing", VfxDurationOption::FOREVER, 0.0f, -1},
  };
  for (const Case& c : cases) {
    VfxView* view = Spawn(Params("PFB_A", c.option, c.duration));
    EXPECT_TRUE(Shown(view)) << c.name;
    // With no target to follow, only a timer needs ticks, so FOREVER stays off the tick list.
    EXPECT_EQ(view->IsRegisteredTickable(), c.option != VfxDurationOption::FOREVER) << c.name;
    int frames = 0;
    for (; frames < 8 && Shown(view); ++frames) Frame(0.25f);
    // The frame that hides the view is counted too, hence the minus one. For 0.75 s the view is
    // hidden by the third frame, so frames is 3 and the result is 2. Eight frames, or 2 s, without
    // hiding count as never.
    EXPECT_EQ(Shown(view) ? -1 : frames - 1, c.framesShown) << c.name;
    // The endless effect has to be hidden by hand, which also returns it to the pool.
    if (Shown(view)) view->Hide();
    EXPECT_FALSE(view->IsRegisteredTickable()) << c.name;
  }
}

TEST_F(VfxViewTest, InitPlacesTheEffectBeforeItsParticlesStart) {
  VfxViewParams params = Params("PFB_A", VfxDurationOption::PARTICLE_SYSTEM_DURATION);
  params.TargetPosition = {2.0f, 1.0f, -3.0f};
  VfxView* view = Spawn(params);
  EXPECT_EQ(view->GetTransform().Position(), params.TargetPosition);
  // The rotation was not set in params, and the view must still end up with the unit quaternion.
  EXPECT_EQ(view->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
      << "all-zero is no rotation";
  ASSERT_EQ(view->ParticleSystem()->Particles().size(), 3u);
  // Particles keep the place they were emitted from, so a burst fired before the view was moved
  // would show here.
  for (const engine::Particle& particle : view->ParticleSystem()->Particles()) {
    EXPECT_EQ(particle.position, params.TargetPosition)
        << "the burst leaves from the effect's place";
  }

  view->Hide();
  // Spawned again after Hide, so this also covers placing a view taken from the pool.
  params.TargetRotation = engine::EulerRotation({0.0f, 90.0f, 0.0f});
  EXPECT_EQ(Spawn(params)->GetTransform().Rotation(), params.TargetRotation);
}

TEST_F(VfxViewTest, AnUnknownDurationOptionFailsBeforeAnythingStarts) {
  // A value outside the named options, which the compiler accepts because of the cast.
  VfxViewParams params = Params("PFB_A", static_cast<VfxDurationOption>(3));
  engine::GameObject& parent = scene.CreateObject("Parent");
  // Given so that the last check means something: a view attached before the failure would have
  // this parent.
  params.FollowTarget = &parent;
  EXPECT_THROW(Spawn(params), std::out_of_range);
  std::vector<VfxView*> views;
  // The throw left no pointer to the view, so it is searched for among the root objects. Finding
  // it there already shows that it was not attached to the parent.
  for (engine::Transform* root : scene.Roots()) {
    if (auto* view = root->GetGameObject().GetComponent<VfxView>()) views.push_back(view);
  }
  ASSERT_EQ(views.size(), 1u);
  EXPECT_FALSE(Shown(views[0]));
  EXPECT_FALSE(views[0]->IsRegisteredTickable());
  EXPECT_EQ(views[0]->GetTransform().Parent(), nullptr);
}

TEST_F(VfxViewTest, AFollowingEffectTracksItsTargetAndGoesBackToTheRootWhenHidden) {
  engine::GameObject& target = scene.CreateObject("Unit");
  VfxViewParams params = Params("PFB_A", VfxDurationOption::FOREVER);
  params.FollowTarget = &target;
  params.FollowTargetOffset = {0.0f, 0.5f, 0.0f};
  VfxView* view = Spawn(params);
  EXPECT_TRUE(view->IsRegisteredTickable()) << "following needs ticks even without a timer";
  EXPECT_EQ(view->GetTransform().Parent(), &target.GetTransform());

  target.GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
  Frame(0.25f);
  // The target's position plus the offset of 0.5 in y.
  EXPECT_EQ(view->GetTransform().Position(), glm::vec3(3.0f, 0.5f, 4.0f));

  view->Hide();
  // Leaving the target matters for the pool: a hidden view that stayed a child would be destroyed
  // together with the target below.
  EXPECT_EQ(view->GetTransform().Parent(), nullptr);
  scene.Destroy(target);
  scene.FlushDestroyed();
  EXPECT_EQ(Spawn(Params("PFB_A", VfxDurationOption::FOREVER)), view)
      << "the pooled effect outlived the target";
}

TEST_F(VfxViewTest, DestroyingAFollowedObjectTakesItsShownEffectOffTheTickList) {
  engine::GameObject& target = scene.CreateObject("Unit");
  VfxViewParams params = Params("PFB_A", VfxDurationOption::FIXED_DURATION, 5.0f);
  params.FollowTarget = &target;
  // A Ref tests false once its object is destroyed, where a plain pointer would dangle.
  const engine::Ref<VfxView> view = Spawn(params);
  scene.Destroy(target);
  scene.FlushDestroyed();
  EXPECT_FALSE(view) << "a child goes with its parent";
  Frame(0.25f);  // would reach the destroyed effect if it were still listed
  // The destroyed view was never hidden in the normal way, so it must not turn up in the pool for
  // a later spawn.
  EXPECT_TRUE(controller.GetPool(params.Prefab).empty());
}

}  // namespace
}  // namespace zor::vfx
