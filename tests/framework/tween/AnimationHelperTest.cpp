/*
 * Checks the tween helpers in two groups: curve functions, called with plain numbers, and
 * animations, which run on scene objects frame by frame. The animation tests move time by hand,
 * one fixed step at a time, through both the app and the framework's own runner. By counting
 * frames they pin down when an object arrives, when it is set to its exact goal and when its
 * callback runs. The runner instance and the framework state are shared by the process, so the
 * fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <stdexcept>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/CoroutineRunner.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/tween/AnimationHelper.h"
#include "support/ProcessState.h"

namespace zor::core {
namespace {

TEST(AnimationCurvesTest, CustomRisesAboveOneAndSettlesOnOne) {
  EXPECT_FLOAT_EQ(AnimationHelper::CustomAnimation(0.0f), 0.0f);
  EXPECT_NEAR(AnimationHelper::CustomAnimation(1.0f), 1.0f, 1e-5f);
  EXPECT_GT(AnimationHelper::CustomAnimation(0.4f), 1.0f);
  // Inputs outside 0 to 1 are held at the ends of the curve: these give 1, and -1 gives 0.
  for (float above : {1.01f, 2.0f, 100.0f})
    EXPECT_FLOAT_EQ(AnimationHelper::CustomAnimation(above), 1.0f);
  EXPECT_FLOAT_EQ(AnimationHelper::CustomAnimation(-1.0f), 0.0f);
}

TEST(AnimationCurvesTest, PulseDipsBelowOneBeforeRisingAboveIt) {
  EXPECT_FLOAT_EQ(AnimationHelper::Pulse(0.0f), 1.0f);
  EXPECT_NEAR(AnimationHelper::Pulse(1.0f), 1.0f, 1e-5f);
  // The start values lie well to either side of the curve's start at 1, so the first sample
  // replaces both. Keeping the place of each extreme is what lets the test tell that the dip comes
  // before the rise.
  float lowest = 2.0f;
  float lowestAt = 0.0f;
  float highest = 0.0f;
  float highestAt = 0.0f;
  for (int i = 1; i < 100; ++i) {
    const float x = static_cast<float>(i) / 100.0f;
    const float y = AnimationHelper::Pulse(x);
    if (y < lowest) lowest = y, lowestAt = x;
    if (y > highest) highest = y, highestAt = x;
  }
  EXPECT_LT(lowest, 1.0f);
  EXPECT_GT(highest, 1.0f);
  EXPECT_LT(lowestAt, highestAt);
}

TEST(AnimationCurvesTest, EvaluatesTheBezierSegmentsAtTheirEndPoints) {
  // The second segment of the ease-in-out curve starts at (0.5, 0.5); a Bezier passes through
  // its end points, and at the segment's midpoint in s it is the control points' average.
  EXPECT_NEAR(AnimationHelper::SlowFastSlow(0.5f), 0.5f, 1e-5f);
  EXPECT_NEAR(AnimationHelper::SlowFastSlow(1.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(AnimationHelper::EaseOutCircAnimation(0.0f), 0.0f, 1e-5f);
  // At s = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8, so midX is 0.225 + 0.2625 + 0.125 =
  // 0.6125 and midY is 1.875 + 1.875 + 0.125 = 3.875. The function is given x and not s, so midX
  // has to be worked out first.
  const float midX = 0.125f * 0.0f + 0.375f * 0.6f + 0.375f * 0.7f + 0.125f * 1.0f;
  const float midY = 0.125f * 0.0f + 0.375f * 5.0f + 0.375f * 5.0f + 0.125f * 1.0f;
  EXPECT_NEAR(AnimationHelper::Crazy(midX), midY, 1e-3f);
}

TEST(AnimationCurvesTest, ExponentialLerp) {
  struct Case {
    float t;
    float value;
    bool reached;
  };
  // At t = 1 two thirds of the way is done, about 6.667 of 10, and the goal does not yet count as
  // reached.
  const Case cases[] = {
      {0.0f, 0.0f, false}, {1.0f, 10.0f * (1.0f - 1.0f / 3.0f), false}, {50.0f, 10.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    // Starts as the opposite of the expected answer, so a helper that leaves the flag alone fails
    // the check.
    bool reached = !c.reached;
    EXPECT_FLOAT_EQ(AnimationHelper::ExponentialLerp(0.0f, 10.0f, c.t, reached), c.value);
    EXPECT_EQ(reached, c.reached);
  }
  bool reached = false;
  EXPECT_EQ(AnimationHelper::ExponentialLerp(0.0f, 10.0f, 50.0f, reached), 10.0f) << "exactly b";
}

TEST(AnimationCurvesTest, BezierToAnimationCurveKeysOnlyWholeSegments) {
  struct Case {
    std::size_t points;
    std::size_t keys;
  };
  // Segments share their end points, so n segments take 3n + 1 points and give n + 1 keys: 7
  // points make 2 segments and 3 keys. With 8 or 9 points the extra ones are ignored, and the
  // tenth completes a third segment.
  for (const Case c : {Case{4, 2}, Case{7, 3}, Case{8, 3}, Case{9, 3}, Case{10, 4}}) {
    SCOPED_TRACE(c.points);
    std::vector<glm::vec2> points;
    for (std::size_t i = 0; i < c.points; ++i) {
      // The points lie on y = x * x, so the slope differs from one pair to the next and a tangent
      // taken from the wrong pair shows.
      points.emplace_back(static_cast<float>(i), static_cast<float>(i * i));
    }
    AnimationCurve curve;
    AnimationHelper::BezierToAnimationCurve(curve, points);
    ASSERT_EQ(curve.Keys().size(), c.keys);
    // Key k sits on point 3k, so 4 keys end at point 9.
    EXPECT_EQ(curve.Keys().back().time, points[3 * (c.keys - 1)].x);
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 1.0f);  // (1 - 0) / (1 - 0)
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 5.0f);   // (9 - 4) / (3 - 2)
    // The weight is the width of the handle over that of its segment: (3 - 2) / (3 - 0).
    EXPECT_FLOAT_EQ(curve.Keys()[1].inWeight, 1.0f / 3.0f);
  }
  AnimationCurve curve;
  EXPECT_THROW(AnimationHelper::BezierToAnimationCurve(curve, {{0, 0}, {1, 1}, {2, 2}}),
               std::invalid_argument);
}

class AnimationTaskTest : public testing::Test {
 protected:
  AnimationTaskTest() {
    scene.Context().clock = &clock;
    CoroutineRunner::SetInstance(&scene.CreateObject("Runner").AddComponent<CoroutineRunner>());
    ResetProcessStateForTests();
  }
  ~AnimationTaskTest() override {
    // This body runs before the members are destroyed, so the shared pointer is cleared while the
    // runner it points to still exists.
    CoroutineRunner::SetInstance(nullptr);
    ResetProcessStateForTests();
  }

  void Frame() {
    // The clock steps first because both calls below pass on the delta time of this frame.
    clock.Step();
    app.Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
    ZorCoroutineRunner::Tick(clock.DeltaTime());
  }
  // A length the timer reaches exactly after `frames` fixed steps.
  static float Frames(int frames) {
    // Adding step by step rounds as a timer that adds up its frames does. A plain frames *
    // kFixedStep can differ in the last bits and shift the end by a frame.
    float total = 0.0f;
    for (int i = 0; i < frames; ++i) total += engine::Clock::kFixedStep;
    return total;
  }

  // The order matters: the scene points to the clock, and the app and the target depend on the
  // scene. Members are destroyed in reverse, so each one outlives what uses it.
  engine::Clock clock;
  engine::Scene scene;
  engine::App app{scene};
  engine::GameObject& target = scene.CreateObject("Target");
};

TEST_F(AnimationTaskTest, SmoothTranslateSnapsAndCallsBackOneFrameAfterArriving) {
  const glm::vec3 goal{4.0f, 0.0f, 8.0f};
  int calls = 0;
  AnimationHelper::SmoothTranslate(target, goal, Frames(4), 0.0f, [&] { ++calls; });
  EXPECT_EQ(target.GetTransform().Position(), glm::vec3(0.0f)) << "a zero pause still waits";
  Frame();
  // One of four frames has passed, so z is 8 / 4 = 2.
  EXPECT_NEAR(target.GetTransform().Position().z, 2.0f, 1e-4f);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_NEAR(glm::distance(target.GetTransform().Position(), goal), 0.0f, 1e-4f);
  EXPECT_EQ(calls, 0) << "the snap and the callback come one frame later";
  // Pushed away after arriving, the object can be back on the goal only if the next frame sets it
  // there.
  target.GetTransform().SetPosition({9.0f, 9.0f, 9.0f});
  Frame();
  EXPECT_EQ(target.GetTransform().Position(), goal);
  EXPECT_EQ(calls, 1);
  Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimationTaskTest, SmoothTranslateOfADestroyedObjectNeverCallsBack) {
  int calls = 0;
  AnimationHelper::SmoothTranslate(target, {1.0f, 0.0f, 0.0f}, Frames(4), 0.0f, [&] { ++calls; });
  Frame();
  scene.Destroy(target);
  // Ten frames are well past the four the move needed, so a callback that outlived the object
  // would have run by now.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(calls, 0);
}

TEST_F(AnimationTaskTest, RotateToEndsOnExactlyTheTargetRotation) {
  const glm::quat goal = glm::angleAxis(glm::radians(170.0f), glm::normalize(glm::vec3(1, 2, 3)));
  // The extra 0.001 s leaves three frames just short of the full length, so the exact goal has to
  // come from a later frame and not from the last regular step.
  AnimationHelper::RotateTo(target, goal, Frames(3) + 0.001f);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_NE(target.GetTransform().LocalRotation(), goal) << "the last step fell short";
  Frame();
  Frame();
  EXPECT_EQ(target.GetTransform().LocalRotation(), goal);
}

TEST_F(AnimationTaskTest, ScaleTransformOverTimeRunsOnTheFrameworkTimers) {
  ZorTimer* timer =
      AnimationHelper::ScaleTransformOverTime(target, glm::vec3(0.0f), glm::vec3(2.0f), Frames(2));
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Owner(), &target);
  Frame();
  // Half of the time gives half of the scale, 1 of 2.
  EXPECT_NEAR(target.GetTransform().LocalScale().x, 1.0f, 1e-5f);
  Frame();
  Frame();
  EXPECT_EQ(target.GetTransform().LocalScale(), glm::vec3(2.0f));
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(AnimationTaskTest, CanvasGroupFadesStopAtTheirLimits) {
  auto& group = target.AddComponent<engine::ui::CanvasGroup>();
  group.SetAlpha(0.0f);
  AnimationHelper::FadeInCanvasGroup(group, 0.0f);
  // No frame has run yet: the first step is taken inside the call itself.
  EXPECT_EQ(group.Alpha(), 1.0f) << "a zero length fades in on its first step";

  AnimationHelper::FadeOutCanvasGroup(group, Frames(10));
  // Keeps the minimum over thirty frames, three times the length of the fade, so a dip below the
  // limit would show even if a later frame corrected it.
  float lowest = 1.0f;
  for (int i = 0; i < 30; ++i) {
    Frame();
    lowest = std::min(lowest, group.Alpha());
  }
  EXPECT_EQ(lowest, 0.33f);
}

TEST_F(AnimationTaskTest, PulseEndsOnUnitScaleThenCallsBack) {
  bool called = false;
  // Checking inside the callback shows that the scale was reset before the call and not just by
  // the end. The flag is needed because a callback that never ran would check nothing.
  AnimationHelper::PulseAnimation(target, Frames(6), [&] {
    EXPECT_EQ(target.GetTransform().LocalScale(), glm::vec3(1.0f));
    called = true;
  });
  Frame();
  EXPECT_LT(target.GetTransform().LocalScale().x, 1.0f);
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_TRUE(called);
  EXPECT_THROW(AnimationHelper::GentlePulseAnimation(target, glm::vec3(1.0f), 1.0f),
               std::logic_error);
}

TEST_F(AnimationTaskTest, ColourFadesAndBlinks) {
  auto& renderer = target.AddComponent<engine::MeshRenderer>();
  AnimationHelper::FadeIn(renderer, Frames(10));
  EXPECT_FLOAT_EQ(renderer.GetColor().a, 0.33f) << "a fade in starts at 0.33, not 0";

  bool faded = false;
  AnimationHelper::FadeOut(renderer, Frames(10), 0.0f, 0.33f, [&] { faded = true; });
  float lowest = 1.0f;
  for (int i = 0; i < 20; ++i) {
    Frame();
    lowest = std::min(lowest, renderer.GetColor().a);
  }
  EXPECT_TRUE(faded);
  EXPECT_GE(lowest, 0.33f) << "the step below the break point is not written";

  // The fades left another alpha behind, and the last colour check expects the blink to return to
  // this white.
  renderer.SetColor(glm::vec4(1.0f));
  AnimationHelper::BlinkRed(renderer);
  // From white, turning red means that green falls towards 0, so the lowest green marks the
  // reddest frame.
  float reddest = 1.0f;
  for (int i = 0; i < 20; ++i) {
    Frame();
    reddest = std::min(reddest, renderer.GetColor().g);
  }
  EXPECT_LT(reddest, 0.1f) << "the second phase starts near full red";
  EXPECT_EQ(renderer.GetColor(), glm::vec4(1.0f));
  EXPECT_FALSE(AnimationHelper::BlinkRedMultipleRenderers({})) << "an empty list starts nothing";
}

TEST_F(AnimationTaskTest, PanBreakingHalfwayEndsAtTheHoldWithoutTheSecondLeg) {
  const glm::vec3 pan{0.0f, 0.0f, 10.0f};
  // Far from both the start and the pan point, so any movement of a second leg would show in the
  // distance checks.
  const glm::vec3 final{50.0f, 0.0f, 0.0f};
  int ends = 0;
  int starts = 0;
  AnimationHelper::PanToObject(
      target, pan, 0.0f, [&] { ++ends; }, [&] { ++starts; }, 0.5f, final, true, nullptr);
  int frames = 0;
  // The cap ends the loop if the callback never comes, and the checks below then fail instead of
  // the test hanging.
  while (ends == 0 && frames < 600) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(glm::distance(target.GetTransform().Position(), pan), 0.0f, 1e-3f);
  // 0.8 s of the first leg, then the 0.5 s hold.
  EXPECT_NEAR(frames, 60 * 1.3, 3);
  // Runs on long after the end to show that no second leg starts late and the end callback is not
  // repeated.
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(glm::distance(target.GetTransform().Position(), pan), 0.0f, 1e-3f);
}

TEST_F(AnimationTaskTest, PanTowardsAnObjectFollowsItAndComesBack) {
  engine::GameObject& goal = scene.CreateObject("Goal");
  goal.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
  int ends = 0;
  AnimationHelper::PanToObject(
      target, goal, {0.0f, 1.0f, 0.0f}, 0.0f, [&] { ++ends; }, nullptr);
  for (int i = 0; i < 60; ++i) Frame();  // h = 0.5: the hold follows the goal
  // 60 frames are about 1 s, inside the hold that lasts from 0.8 s to 1.3 s. One frame later the
  // object must be at the goal's new place plus the offset, (3, 1, 10), so the place is read anew
  // during the hold.
  goal.GetTransform().SetPosition({3.0f, 0.0f, 10.0f});
  Frame();
  EXPECT_NEAR(glm::distance(target.GetTransform().Position(), glm::vec3(3.0f, 1.0f, 10.0f)), 0.0f,
              1e-4f);
  // With these, 131 frames or about 2.2 s have run, enough for the rest of the hold and the way
  // back.
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(glm::length(target.GetTransform().Position()), 0.0f, 1e-3f) << "back at the start";
}

}  // namespace
}  // namespace zor::core
