/*
 * Plays small animator state machines in fixed 1/60 s steps and checks the state, the normalised
 * time and the pose after chosen frames. Each machine is written as JSON, loaded through
 * EngineContent and instantiated into a Scene, whose Context must already point at the content and
 * the animation system. Tests set parameters or call Play, then step, because transitions and
 * poses show only after a step. The last test loads a faulty template and reads only the error
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "support/EngineContent.h"

namespace engine {
namespace {

// Much of the arithmetic below counts in these steps: a 1 s clip moves 1/60 of its length a frame,
// the 0.5 s Run clip 1/30.
constexpr float kStep = 1.0f / 60.0f;

// A unit-like body: idle, running on a bool, a wall slam on a trigger that returns to idle
// when its clip ends, and death from any state.
constexpr const char* kUnitBody = R"({"object": {"components": [{"type": "Animator",
  "_states": [
    {"_name": "Idle", "_length": 1, "_loop": true},
    {"_name": "Run", "_length": 0.5, "_loop": true,
     "_channels": [{"_target": "Body", "_property": "Offset", "_keys": [{"_time": 0, "_value": [0, 0, 0]}, {"_time": 0.5, "_value": [0, 1, 0]}, {"_time": 1, "_value": [0, 0, 0]}]}]},
    {"_name": "WallSlam", "_length": 0.25,
     "_channels": [{"_target": "Body", "_property": "Scale", "_keys": [{"_time": 0, "_value": [1, 1, 1]}, {"_time": 1, "_value": [2, 0.5, 2]}]}]},
    {"_name": "Dead", "_length": 1,
     "_channels": [{"_target": "Body", "_property": "Rotation", "_keys": [{"_time": 0, "_value": [0, 0, 0]}, {"_time": 1, "_value": [90, 0, 0]}]}]}],
  "_parameters": [{"_name": "IsRunning"}, {"_name": "WallSlam", "_type": "Trigger"}, {"_name": "IsDead"}],
  "_transitions": [
    {"_from": "", "_to": "Dead", "_parameter": "IsDead"},
    {"_from": "", "_to": "WallSlam", "_parameter": "WallSlam"},
    {"_from": "Idle", "_to": "Run", "_parameter": "IsRunning"},
    {"_from": "Run", "_to": "Idle", "_parameter": "IsRunning", "_condition": "IfNot"},
    {"_from": "WallSlam", "_to": "Idle", "_exitTime": 1}]}],
  "children": [{"name": "Body", "position": [0, 0.5, 0]}]}})";

// Runs the animation system the way a scene does, as a system added to the Late phase, and offers
// one instance of kUnitBody per Make call.
class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() : files{{"PFB_Body.json", kUnitBody}} {
    scene.Context().content = &files.content;
    scene.Context().animation = &system;
    scene.AddSystem(system, SceneSystem::Phase::Late);
  }

  // The template is looked up by its file name without ".json". The scene owns the object, so the
  // reference is good while the scene lives.
  Animator& Make() {
    EXPECT_TRUE(files.loaded) << files.errors.Format();
    GameObject& object = scene.Instantiate(*files.content.FindTemplate("PFB_Body"));
    return *object.GetComponent<Animator>();
  }
  static Transform& BodyOf(Animator& animator) { return *animator.GetTransform().Find("Body"); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunSystems(SceneSystem::Phase::Late, kStep, kStep);
  }

  // The scene's context points into `files` and at `system`, so both are declared before it:
  // members are destroyed in reverse order, and the scene goes first.
  EngineContent files;
  AnimationSystem system;
  Scene scene;
};

TEST_F(AnimatorTest, ParametersDriveTransitionsInOrder) {
  Animator& animator = Make();
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(animator.FirstClipLength(), 1.0f);

  struct Step {
    const char* action;
    const char* expected;
  };
  // The steps run on one animator and build on each other, so their order matters. For "run+die"
  // both Idle to Run and any state to Dead hold on the same frame, and Dead must win.
  const Step steps[] = {
      {"run", "Run"},       {"", "Run"},      {"stop", "Idle"},
      {"slam", "WallSlam"}, {"", "WallSlam"},  // a trigger is used up: no second slam
      {"wait", "Idle"},                        // the clip ended: back to idle by exit time
      {"run+die", "Dead"},                     // any state first, whatever else holds
      {"slam", "WallSlam"},                    // a trigger still reaches any state ...
      {"wait", "Dead"},                        // ... and IsDead takes it back at once
  };
  // One parameter is reached by its hash and the others by name, which covers both ways of setting
  // them.
  const int isRunning = Animator::StringToHash("IsRunning");
  for (const Step& s : steps) {
    SCOPED_TRACE(s.action);
    const std::string action = s.action;
    if (action == "run") animator.SetBool(isRunning, true);
    if (action == "stop") animator.SetBool(isRunning, false);
    if (action == "slam") animator.SetTrigger("WallSlam");
    if (action == "run+die") {
      animator.SetBool(isRunning, true);
      animator.SetBool("IsDead", true);
    }
    // WallSlam lasts 0.25 s, or 15 frames, so 20 frames surely pass its end. Idle then stays put,
    // since "stop" cleared IsRunning earlier.
    Frames(action == "wait" ? 20 : 1);
    EXPECT_EQ(animator.CurrentState(), s.expected);
  }
  // Still set from "run+die": a bool keeps its value through transitions, unlike a trigger.
  EXPECT_TRUE(animator.GetBool(isRunning));
  animator.SetBool("WallSlam", true);  // the wrong type changes nothing
  animator.SetTrigger("Missing");
  EXPECT_FALSE(animator.GetBool("WallSlam"));
}

TEST_F(AnimatorTest, PlayPosesItsStartingPointBeforeTimeMoves) {
  Animator& animator = Make();
  animator.SetBool("IsRunning", true);  // or Run would hand over to Idle at once
  ASSERT_TRUE(animator.Play("Run", 0.25f));
  // The first step after Play only poses; it does not advance the time, which is why 0.25 is still
  // read afterwards.
  Frames(1);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
  // Body rests at y = 0.5. Key times are fractions of the clip, so 0.25 is midway between the keys
  // at 0 and 0.5 and adds an offset of 0.5.
  EXPECT_NEAR(BodyOf(animator).LocalPosition().y, 0.5f + 0.5f, 1e-5f);  // half way up
  Frames(8);  // 8 frames of 1/60 s: normalised 0.25 + 0.2667, just past the top of the hop
  EXPECT_NEAR(animator.NormalizedTime(), 0.25f + 8.0f / 30.0f, 1e-5f);
  // The time is now 0.5167, which is 0.0167 past the top key. The way down takes 0.5, so the
  // offset has dropped by 0.0167 / 0.5 = 1/30 from 1.
  EXPECT_NEAR(BodyOf(animator).LocalPosition().y, 0.5f + 1.0f - 1.0f / 30.0f, 1e-4f);

  // Disabled, the machine freezes: neither time nor pose moves.
  animator.SetEnabled(false);
  const float frozenAt = animator.NormalizedTime();
  const float frozenY = BodyOf(animator).LocalPosition().y;
  Frames(10);
  EXPECT_EQ(animator.NormalizedTime(), frozenAt);
  EXPECT_EQ(BodyOf(animator).LocalPosition().y, frozenY);
  // An unknown state is refused with false, and the current one stays.
  EXPECT_FALSE(animator.Play("Nope"));
  EXPECT_EQ(animator.CurrentState(), "Run");

  // A state that does not loop holds its end pose.
  animator.SetEnabled(true);
  // IsRunning is still true, but its transitions start from Idle and Run. With neither IsDead nor
  // the trigger set, nothing leads out of Dead.
  animator.Play("Dead");
  // 120 frames are about twice the 1 s clip, so the time runs on past 1 while the pose stays at
  // the last key.
  Frames(120);
  // The last key is 90 degrees about x, which turns the forward axis (0, 0, 1) to point straight
  // down.
  const glm::vec3 down = BodyOf(animator).LocalRotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(down.y, -1.0f, 1e-5f);
  EXPECT_GT(animator.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, ScaleChannelInterpolatesFromTheAuthoredScale) {
  Animator& animator = Make();
  // With a resting scale of 1 the expected numbers are the interpolated keys themselves: halfway
  // from 1 to 2 is 1.5, and from 1 to 0.5 is 0.75.
  BodyOf(animator).SetLocalScale({1, 1, 1});
  animator.Play("WallSlam", 0.5f);
  Frames(1);
  EXPECT_NEAR(BodyOf(animator).LocalScale().x, 1.5f, 1e-5f);
  EXPECT_NEAR(BodyOf(animator).LocalScale().y, 0.75f, 1e-5f);
}

// Animators of a scene share equal keys; keys that differ in one value stay apart.
TEST(AnimatorSharedKeysTest, EachTemplateKeepsItsOwnKeys) {
  // Builds a one-state template; `top` supplies the y and z of the last key, so "3, 0" ends the
  // hop at (0, 3, 0). The channel names no target and therefore moves the animator's own object.
  const auto hop = [](const char* top) {
    return std::string(R"({"object": {"components": [{"type": "Animator", "_states": [
        {"_name": "Hop", "_channels": [{"_property": "Offset", "_keys": [
          {"_time": 0, "_value": [0, 0, 0]}, {"_time": 1, "_value": [0, )") +
           top + "]}]}]}]}]}}";
  };
  EngineContent files({{"PFB_Low.json", hop("1, 0")}, {"PFB_High.json", hop("3, 0")}});
  ASSERT_TRUE(files.loaded) << files.errors.Format();
  AnimationSystem system;
  Scene scene;
  scene.Context().content = &files.content;
  scene.Context().animation = &system;
  std::vector<Animator*> animators;
  // Alternating the templates puts two users of each key set into the same step, so a mix-up
  // between the sets would show in one of the heights.
  for (const char* name : {"PFB_Low", "PFB_High", "PFB_Low", "PFB_High"}) {
    animators.push_back(
        scene.Instantiate(*files.content.FindTemplate(name)).GetComponent<Animator>());
    animators.back()->Play("Hop", 0.5f);
  }
  // Stepped by hand, since the system was not added to this scene; the animators are tied to it
  // through the context. As the first step after Play, it poses time 0.5 exactly: half of 1 for
  // the low hop, half of 3 for the high one.
  system.Step(kStep, kStep);
  for (std::size_t i = 0; i < animators.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(animators[i]->GetTransform().LocalPosition().y, i % 2 == 0 ? 0.5f : 1.5f);
  }
}

// A transition that waits for a bool and half its state's clip: it fires on the first frame both
// hold, however the bool comes and goes meanwhile.
TEST(AnimatorExitTimeTest, FiresOnTheFirstFrameTheParameterAndTheExitTimeBothHold) {
  EngineContent files({{"PFB_Gate.json", R"({"object": {"components": [{"type": "Animator",
      "_states": [{"_name": "Wait", "_length": 1, "_loop": true}, {"_name": "Go", "_length": 1}],
      "_parameters": [{"_name": "Open"}],
      "_transitions": [{"_from": "Wait", "_to": "Go", "_parameter": "Open", "_exitTime": 0.5}]}]}})"}});
  ASSERT_TRUE(files.loaded) << files.errors.Format();
  struct Case {
    const char* name;
    std::vector<std::pair<int, bool>> sets;  // frame, value of "Open" set just before it
    int expectedFrame;  // 0: never within the run; -1: the first frame at the exit time
  };
  // The first frame leaves the time at 0, so frame n ends at (n - 1) / 60 and 0.5 comes at about
  // frame 31. Rounding in the summed steps could shift that by a frame, so -1 cases compare with
  // the animator's own time instead of a fixed number.
  const Case cases[] = {
      {"open early", {{10, true}}, -1},
      {"open late", {{40, true}}, 40},
      {"opened and shut early", {{10, true}, {20, false}}, 0},
      {"shut, then opened late", {{10, true}, {20, false}, {45, true}}, 45},
      {"opened at the last moment", {{10, true}, {20, false}, {29, true}}, -1},
      {"shut as the exit time comes", {{10, true}, {31, false}}, 0},
      {"opened again every few frames", {{10, true}, {20, true}, {29, true}, {40, true}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new system and scene, so no time or parameter carries over; only the loaded
    // content is shared.
    AnimationSystem system;
    Scene scene;
    scene.Context().content = &files.content;
    scene.Context().animation = &system;
    Animator& animator =
        *scene.Instantiate(*files.content.FindTemplate("PFB_Gate")).GetComponent<Animator>();
    int switchedAt = 0;
    bool exitTimeReachedBefore = false;
    // Stops at the first switch, so `switchedAt` is the earliest frame in Go, or 0 if 100 frames
    // pass without one.
    for (int frame = 1; frame <= 100 && switchedAt == 0; ++frame) {
      for (const auto& [at, value] : c.sets) {
        if (at == frame) animator.SetBool("Open", value);
      }
      // Predicts, before stepping, whether this step takes the clip to its exit time. Frame 1 is
      // excluded because it does not move the time.
      const bool reachesExitTime = frame > 1 && animator.NormalizedTime() + kStep >= 0.5f;
      system.Step(kStep, kStep);
      if (animator.CurrentState() == "Go") {
        switchedAt = frame;
        EXPECT_TRUE(reachesExitTime);
        EXPECT_TRUE(animator.GetBool("Open"));
      } else {
        // Remembers that an earlier frame had reached the exit time without a switch.
        exitTimeReachedBefore = exitTimeReachedBefore || reachesExitTime;
      }
    }
    if (c.expectedFrame < 0) {
      EXPECT_GT(switchedAt, 0);
      // In a -1 case the bool is already true when the exit time comes, so the switch must happen
      // on that very frame.
      EXPECT_FALSE(exitTimeReachedBefore) << "switched late, at " << switchedAt;
    } else {
      EXPECT_EQ(switchedAt, c.expectedFrame);
    }
  }
}

TEST(AnimatorContentTest, WrongStatesAndParametersAreNamed) {
  EngineContent c({{"PFB_Bad.json", R"({"object": {"components": [{"type": "Animator",
      "_states": [{"_name": "A", "_length": 0}, {"_name": "B", "_channels": [{"_property": "Offset", "_keys": [{"_time": 1}, {"_time": 0}]}]}],
      "_parameters": [{"_name": "Go", "_type": "Flag"}],
      "_transitions": [{"_from": "A", "_to": "C", "_parameter": "Go"}, {"_from": "Z", "_to": "A", "_parameter": "Went"}, {"_to": "B"}],
      "_defaultState": "Q"}]}})"}});
  EXPECT_FALSE(c.loaded);
  const std::string text = c.errors.Format();
  // All eight messages must come from one load: checking goes on after the first problem, so an
  // author sees everything wrong with a template at once.
  for (const char* expected : {
           "_states[0]._length: must be greater than 0",
           "_channels[0]._keys: key times must not decrease",
           "_parameters[0]._type: unknown value \"Flag\"",
           "_transitions: unknown state \"C\"",
           "_transitions: unknown state \"Z\"",
           "_transitions: unknown parameter \"Went\"",
           "_transitions[2]._parameter: a transition needs a parameter or an exit time",
           "_defaultState: unknown state \"Q\"",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n"
                                                      << text;
  }
}

}  // namespace
}  // namespace engine
