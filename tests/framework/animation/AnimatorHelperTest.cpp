/*
 * Checks the helper calls that play, time, pose and freeze an animator, using a door whose clips
 * come from JSON. A test makes a call, lets Frames move the clock and the app on, and then reads
 * the animator's state, the door's height or the recorded callbacks. The fixture installs a
 * coroutine runner from its own scene as the shared instance, so that has to happen before a
 * helper is called.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/core/CoroutineRunner.h"
#include "support/EngineContent.h"

namespace zor::core {
namespace {

// A wall door: "Open" lifts the door two units over one second, "Close" lowers it again.
constexpr const char* kDoor = R"({"object": {"components": [{"type": "Animator",
  "_states": [
    {"_name": "Close", "_length": 1, "_channels": [{"_target": "Door", "_keys": [{"_time": 0, "_value": [0, 2, 0]}, {"_time": 1, "_value": [0, 0, 0]}]}]},
    {"_name": "Open", "_length": 1, "_channels": [{"_target": "Door", "_keys": [{"_time": 0, "_value": [0, 0, 0]}, {"_time": 1, "_value": [0, 2, 0]}]}]}]}],
  "children": [{"name": "Door"}]}})";

class AnimatorHelperTest : public testing::Test {
 protected:
  AnimatorHelperTest() : files{{"PFB_Door.json", kDoor}} {
    scene.Context().clock = &clock;
    scene.Context().content = &files.content;
    scene.Context().animation = &animation;
    scene.AddSystem(animation, engine::SceneSystem::Phase::Late);
    CoroutineRunner::SetInstance(&scene.CreateObject("Runner").AddComponent<CoroutineRunner>());
    EXPECT_TRUE(files.loaded) << files.errors.Format();
    door =
        scene.Instantiate(*files.content.FindTemplate("PFB_Door")).GetComponent<engine::Animator>();
  }
  // The shared instance outlives the fixture. Clearing it here, before the scene member is
  // destroyed, leaves no pointer to a dead runner for the next test.
  ~AnimatorHelperTest() override { CoroutineRunner::SetInstance(nullptr); }

  // The clock steps first, so the app gets the delta of the new frame. The tests count on 60
  // frames to a second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Step();
      app.Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
    }
  }
  // Runs from 0 when closed to 2 when open; while "Open" plays it is twice the normalized time.
  float DoorHeight() const { return door->GetTransform().Find("Door")->LocalPosition().y; }

  EngineContent files;
  engine::Clock clock;
  engine::AnimationSystem animation;
  // Declared after the clock, content and animation that its context points to, so it is destroyed
  // before them. The app refers to the scene and therefore comes later still.
  engine::Scene scene;
  engine::App app{scene};
  engine::Animator* door = nullptr;
};

TEST_F(AnimatorHelperTest, SetActiveRestartsTheStateEveryTimeAndInactiveOnlyFreezes) {
  // The second round starts with "Open" already half played, so a normalized time of 0 after one
  // frame proves the restart. Thirty more frames are half a second, which lifts the door to 1.
  for (int round = 0; round < 2; ++round) {
    AnimatorHelper::SetActive(*door, true, "Open");
    EXPECT_TRUE(door->Enabled());
    Frames(1);
    EXPECT_EQ(door->CurrentState(), "Open");
    EXPECT_FLOAT_EQ(door->NormalizedTime(), 0.0f);
    Frames(30);
    EXPECT_NEAR(DoorHeight(), 1.0f, 1e-4f);
  }
  // The state passed along with false is not played: the animator stays in "Open" at the height it
  // had.
  AnimatorHelper::SetActive(*door, false, "Close");
  Frames(30);
  EXPECT_FALSE(door->Enabled());
  EXPECT_EQ(door->CurrentState(), "Open");
  EXPECT_NEAR(DoorHeight(), 1.0f, 1e-4f);
}

TEST_F(AnimatorHelperTest, AnimateCallsItsActionsAtTheFractionsOfItsDuration) {
  std::vector<std::pair<const char*, double>> calls;
  // The name is captured by value because the returned callback outlives this call; the calls and
  // the clock are captured by reference.
  const auto at = [&](const char* name) {
    return [&calls, &clock = clock, name] { calls.emplace_back(name, clock.Time()); };
  };
  AnimatorHelper::SetActive(*door, false);
  const engine::TaskHandle task = AnimatorHelper::Animate(*door, 1.0f, at("end"), "Open", -1.0f,
                                                          at("during"), at("afterDuring"));
  EXPECT_TRUE(task);
  EXPECT_TRUE(door->Enabled());  // started inside the call
  Frames(70);
  ASSERT_EQ(calls.size(), 3u);
  const double expected[] = {0.2, 0.5, 1.0};
  const char* names[] = {"during", "afterDuring", "end"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_STREQ(calls[i].first, names[i]);
    // A callback may come up to one frame late, as time moves in whole frames, but the next check
    // doesn't let it come early.
    EXPECT_NEAR(calls[i].second, expected[i], 1.0 / 60.0 + 1e-6);
    EXPECT_GE(calls[i].second, expected[i] - 1e-6);
  }
  EXPECT_FALSE(door->Enabled());
  const float frozen = DoorHeight();
  EXPECT_NEAR(frozen, 2.0f, 3.0f * 2.0f / 60.0f);  // the clip (as long as the timeline) nearly done
  Frames(10);
  EXPECT_EQ(DoorHeight(), frozen);

  calls.clear();
  AnimatorHelper::Animate(*door, 1.0f, at("end"), "Close", 0.5f);
  EXPECT_FALSE(door->Enabled());  // still in its delay
  Frames(95);
  ASSERT_EQ(calls.size(), 1u);
  // Time() less the 95 frames is the moment of the call; 0.5 of delay and 1.0 of duration make the
  // 1.5.
  EXPECT_NEAR(calls[0].second, clock.Time() - 95.0 / 60.0 + 1.5, 2.0 / 60.0);
}

TEST_F(AnimatorHelperTest, RewindWaitsForTheObjectThenPosesAndFreezes) {
  door->GetGameObject().SetActive(false);
  int ended = 0;
  AnimatorHelper::Rewind(*door, 0.25f, "Open", true, [&] { ++ended; });
  Frames(5);
  EXPECT_EQ(ended, 0);
  EXPECT_FLOAT_EQ(DoorHeight(), 0.0f);

  door->GetGameObject().SetActive(true);
  Frames(1);  // found active: posed this frame
  // The pose is a quarter into "Open": 0.25 * 2 = 0.5. The end action waits for the freeze one
  // frame later.
  EXPECT_NEAR(DoorHeight(), 0.5f, 1e-5f);
  EXPECT_EQ(ended, 0);
  Frames(1);  // frozen the frame after
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(door->Enabled());
  Frames(10);
  EXPECT_NEAR(DoorHeight(), 0.5f, 1e-5f);
}

TEST_F(AnimatorHelperTest, TaskOfADestroyedAnimatorEndsQuietly) {
  int ended = 0;
  AnimatorHelper::Animate(*door, 1.0f, [&] { ++ended; });  // no "Animation" state: plays nothing
  scene.Destroy(door->GetGameObject());
  // Longer than the one second duration, so an end action that was still pending would have run by
  // now.
  Frames(80);
  EXPECT_EQ(ended, 0);
}

TEST_F(AnimatorHelperTest, LayerReachesEveryObjectBelow) {
  engine::GameObject& root = door->GetGameObject();
  AnimatorHelper::SetLayerRecursively(root, 5);
  EXPECT_EQ(root.Layer(), 5);
  EXPECT_EQ(root.GetTransform().Find("Door")->GetGameObject().Layer(), 5);
}

}  // namespace
}  // namespace zor::core
