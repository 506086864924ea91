/*
 * Checks the timed visuals of building views: the reaction animation, the scale-in, the cooldown
 * bar and the economy coin. The tests make a building for the sake of its view and then call the
 * view's methods directly, with no unit involved. Timers move with world.Frame, while the coin's
 * spin is stepped through the view's own Update. After a duration has passed, an extra frame lets
 * the timer carry out its end step before the result is read.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/math/Rotation.h"
#include "engine/ui/Image.h"
#include "game/features/buildings/BuildingTestWorld.h"
#include "game/features/buildings/instances/BumperBuilding.h"
#include "game/features/buildings/instances/EconomyBuilding.h"
#include "game/features/buildings/views/BumperBuildingView.h"
#include "game/features/buildings/views/EconomyBuildingView.h"

namespace zor::buildings {
namespace {

using testing::BuildingTestWorld;
using testing::IsShown;

engine::Animator& AnimatorAt(const BuildingView& view, const std::string& path) {
  return *view.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Animator>();
}

class BuildingViewTest : public ::testing::Test {
 protected:
  // The buildings below dereference world.buildings, so the setup is made before each test body.
  void SetUp() override { world.MakeSetup(3); }
  BuildingTestWorld world;
};

TEST_F(BuildingViewTest, ReactionAnimationPlaysOnceAtATimeAndATapeTurnAlsoPlaysTheTape) {
  BumperBuilding bumper(world.setup, world.Model("bumper_right"), *world.buildings, [] {});
  auto& view = static_cast<BumperBuildingView&>(*bumper.View());
  engine::Animator& body = AnimatorAt(view, "Body");
  engine::Animator& tape = AnimatorAt(view, "Tape");
  // Starts the tape switched off, so that a later check can show the ignored call did not turn it
  // on.
  tape.SetEnabled(false);

  view.PlayAnimation(false);
  EXPECT_TRUE(body.Enabled());
  EXPECT_EQ(body.CurrentState(), "Animation");
  world.Frame(0.3f);
  // Comes 0.3 s into the 0.5 s run. Had it restarted the timer, the body would play until 0.8 s
  // and still be enabled at the check after about 0.62 s.
  view.PlayAnimation(true);  // still running: ignored, tape flag and all
  world.Frame(0.3f);
  world.Frame();  // the 0.5 s timer ends
  EXPECT_FALSE(body.Enabled());
  EXPECT_FALSE(tape.Enabled());

  // Once the first run is over a new call is accepted, and its flag now starts the tape as well.
  view.PlayAnimation(true);
  EXPECT_TRUE(body.Enabled());
  EXPECT_TRUE(tape.Enabled());
  world.Frame(0.6f);
  world.Frame();
  EXPECT_FALSE(body.Enabled());
  EXPECT_FALSE(tape.Enabled());
}

TEST_F(BuildingViewTest, ScaleInFollowsTheCurveAndEndsAtOne) {
  Building wall(world.setup, world.Model("wall"), *world.buildings, [] {});
  BuildingView& view = *wall.View();
  // Progress is time over 0.25 s: 0.0875 s gives 0.35, halfway to the key at 0.7, hence half of
  // 1.2, which is 0.6.
  view.AnimateScale();   // 0.25 s over keys (0, 0), (0.7, 1.2), (1, 1)
  world.Frame(0.0875f);  // progress 0.35
  EXPECT_NEAR(view.GetTransform().LocalScale().x, 0.6f, 1e-4f);
  world.Frame(0.0875f);  // 0.7
  EXPECT_NEAR(view.GetTransform().LocalScale().y, 1.2f, 1e-4f);
  // Passes the end at 0.275 s. The final scale is compared exactly, so the overshoot of the curve
  // must leave no remainder.
  world.Frame(0.1f);
  world.Frame();
  EXPECT_EQ(view.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(BuildingViewTest, DestroyingAViewStopsItsTimersBeforeTheyTouchIt) {
  Building wall(world.setup, world.Model("wall"), *world.buildings, [] {});
  BuildingView& view = *wall.View();
  const engine::Animator& body = AnimatorAt(view, "Body");
  view.AnimateScale();
  view.PlayAnimation();
  view.Destroy();
  view.Destroy();  // a second destroy in the same frame changes nothing
  // A marker value: a scale timer still running would overwrite it in the ticks below.
  view.GetTransform().SetLocalScale(glm::vec3(5.0f));
  // Ticks the runner directly because Frame would also flush the object, and the view has to be
  // readable afterwards.
  core::ZorCoroutineRunner::Tick(1.0f);  // the object still exists until the frame ends
  core::ZorCoroutineRunner::Tick(1.0f);
  EXPECT_EQ(view.GetTransform().LocalScale(), glm::vec3(5.0f));
  // The end of the animation timer would have disabled the body, so an enabled body shows that the
  // timer was stopped.
  EXPECT_TRUE(body.Enabled());
  world.Frame();
  // The building drops its view once the object is gone; the references taken above must not be
  // used after this point.
  EXPECT_EQ(wall.View(), nullptr);
}

TEST_F(BuildingViewTest, CooldownBarShowsTheTimeLeftOnlyAboveZero) {
  Building wall(world.setup, world.Model("wall"), *world.buildings, [] {});
  BuildingView& view = *wall.View();
  const auto* bar = view.GetTransform()
                        .Find("Canvas/Cooldown/Fill")
                        ->GetGameObject()
                        .GetComponent<engine::ui::Image>();
  view.SetCooldownSliderValue(0.4f);
  EXPECT_TRUE(IsShown(view, "Canvas/Cooldown"));
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
  // Zero hides the whole bar rather than drawing an empty one.
  view.SetCooldownSliderValue(0.0f);
  EXPECT_FALSE(IsShown(view, "Canvas/Cooldown"));
}

TEST_F(BuildingViewTest, EconomyCoinSpinsFastAfterATouchThenHidesUntilTheCooldownEnds) {
  EconomyBuilding mine(world.setup, world.Model("mine"), *world.buildings, [] {});
  auto& view = static_cast<EconomyBuildingView&>(*mine.View());
  EXPECT_FLOAT_EQ(view.CoinRotationSpeed(), 90.0f);
  // Called by hand because world.Frame does not run view updates: 90 degrees per second for 0.5 s
  // gives 45.
  view.Update(0.5f);  // 45 degrees about the view's up
  const glm::quat spun = view.GetTransform().Find("Coin")->LocalRotation();
  EXPECT_LT(engine::AngleBetween(spun, engine::EulerRotation({0.0f, 45.0f, 0.0f})), 1e-3f);

  view.SpeedUpCoin();
  EXPECT_FLOAT_EQ(view.CoinRotationSpeed(), 720.0f);
  // The fast spin lasts 0.5 s; when it ends the speed returns to 90 and the coin is hidden.
  world.Frame(0.5f);
  world.Frame();
  EXPECT_FLOAT_EQ(view.CoinRotationSpeed(), 90.0f);
  EXPECT_FALSE(IsShown(view, "Coin"));
  // No cooldown runs here, so the test feeds the bar itself. Time left keeps the coin hidden, and
  // reaching zero brings it back.
  view.SetCooldownSliderValue(0.5f);
  EXPECT_FALSE(IsShown(view, "Coin"));
  view.SetCooldownSliderValue(0.0f);
  EXPECT_TRUE(IsShown(view, "Coin"));
}

}  // namespace
}  // namespace zor::buildings
