/*
 * Plays and freezes animator states through small staged tasks. Each task's lambda owns its stage
 * and copies of its arguments; a step does one stage's work, moves the stage on and returns how
 * long to wait, so the next step resumes at the following stage. Every step resolves the Ref again
 * first, because the animator may be destroyed during a wait, and in that case the remaining
 * callbacks, endAction included, are not run. Animate starts play through SetActive, while Rewind
 * plays at a chosen time itself.
 */
#include "framework/animation/AnimatorHelper.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/CoroutineRunner.h"

namespace zor::core {
namespace {

void Call(const std::function<void()>& action) {
  // The callbacks default to empty, and calling an empty std::function throws.
  if (action) action();
}

}  // namespace

void AnimatorHelper::SetActive(engine::Animator& machine, bool active, std::string_view stateName) {
  if (active) machine.Play(stateName, 0.0f);
  machine.SetEnabled(active);
}

void AnimatorHelper::Rewind(engine::Animator& machine, float normalizedTime,
                            std::string_view stateName, bool waitUntilActive,
                            std::function<void()> endAction) {
  enum class Stage { WaitForActive, Pose, Freeze };
  CoroutineRunner::Run([ref = engine::Ref<engine::Animator>(&machine), normalizedTime,
                        state = std::string(stateName),
                        stage = waitUntilActive ? Stage::WaitForActive : Stage::Pose,
                        endAction = std::move(endAction)](const engine::Clock&) mutable {
    engine::Animator* animator = ref.Get();
    if (animator == nullptr) return engine::TaskStep::Done();
    if (stage == Stage::WaitForActive) {
      // Polls once a frame with no time limit: the wait ends when the object becomes active or the
      // animator is destroyed.
      if (!animator->GetGameObject().ActiveInHierarchy()) return engine::TaskStep::NextFrame();
      stage = Stage::Pose;
    }
    if (stage == Stage::Pose) {
      animator->Play(state, normalizedTime);
      animator->SetEnabled(true);
      // Freezing is left to the next step; disabling the animator here would take away the frame
      // it needs to reach the pose.
      stage = Stage::Freeze;
      return engine::TaskStep::NextFrame();
    }
    animator->SetEnabled(false);
    Call(endAction);
    return engine::TaskStep::Done();
  });
}

engine::TaskHandle AnimatorHelper::Animate(engine::Animator& machine, float duration,
                                           std::function<void()> endAction,
                                           std::string_view stateName, float delay,
                                           std::function<void()> duringAction,
                                           std::function<void()> afterDuringAction) {
  enum class Stage { Delay, Start, During, AfterDuring, End };
  return CoroutineRunner::Run(
      [ref = engine::Ref<engine::Animator>(&machine), duration, delay,
       state = std::string(stateName), stage = Stage::Delay, endAction = std::move(endAction),
       duringAction = std::move(duringAction),
       afterDuringAction = std::move(afterDuringAction)](const engine::Clock&) mutable {
        engine::Animator* animator = ref.Get();
        if (animator == nullptr) return engine::TaskStep::Done();
        switch (stage) {
          case Stage::Delay:
            stage = Stage::Start;
            // With no delay the case falls through, so the state starts playing in this same step.
            if (delay > 0.0f) return engine::TaskStep::AfterSeconds(delay);
            [[fallthrough]];
          case Stage::Start:
            SetActive(*animator, true, state);
            stage = Stage::During;
            // The waits are gaps between the marks, not times from the start. With a duration of 2
            // they are 0.4, 0.6 and 1.0 seconds, which puts the callbacks at about 0.4, 1.0 and
            // 2.0 seconds after play begins.
            return engine::TaskStep::AfterSeconds(0.2f * duration);
          case Stage::During:
            Call(duringAction);
            stage = Stage::AfterDuring;
            return engine::TaskStep::AfterSeconds(0.3f * duration);
          case Stage::AfterDuring:
            Call(afterDuringAction);
            stage = Stage::End;
            return engine::TaskStep::AfterSeconds(0.5f * duration);
          case Stage::End:
            break;
        }
        // Disabled before the callback, so an endAction that starts this animator again is not
        // undone by this step.
        animator->SetEnabled(false);
        Call(endAction);
        return engine::TaskStep::Done();
      });
}

void AnimatorHelper::SetLayerRecursively(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  engine::Transform& t = object.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i)
    SetLayerRecursively(t.GetChild(i).GetGameObject(), layer);
}

}  // namespace zor::core
