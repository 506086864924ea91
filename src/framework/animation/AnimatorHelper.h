#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/TaskRunner.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace zor::core {

// Plays an object's animation states by name. Rewind and Animate run as timed tasks on the
// shared CoroutineRunner (their first step inside the call, later ones on later frames, on
// scaled time); without a shared runner they do nothing. A task whose animator has been
// destroyed ends quietly at its next step.
class AnimatorHelper {
 public:
  static constexpr std::string_view kDefaultState = "Animation";

  // Active: plays `stateName` from its very beginning, then enables the machine. Inactive:
  // only disables it, freezing the pose.
  static void SetActive(engine::Animator& machine, bool active,
                        std::string_view stateName = kDefaultState);

  // Poses the machine at `normalizedTime` of `stateName` and freezes it there: plays and
  // enables it, waits one frame for the pose, disables it and calls `endAction`. With
  // `waitUntilActive` it first waits, frame by frame, for the object to be active in the scene.
  static void Rewind(engine::Animator& machine, float normalizedTime,
                     std::string_view stateName = kDefaultState, bool waitUntilActive = false,
                     std::function<void()> endAction = {});

  // After `delay` seconds (none when not above 0), plays `stateName` from its start; calls
  // `duringAction` after 0.2 of `duration`, `afterDuringAction` after 0.5 of it, and after the
  // whole of it disables the machine and calls `endAction`.
  static engine::TaskHandle Animate(engine::Animator& machine, float duration,
                                    std::function<void()> endAction = {},
                                    std::string_view stateName = kDefaultState, float delay = -1.0f,
                                    std::function<void()> duringAction = {},
                                    std::function<void()> afterDuringAction = {});

  // Sets the layer of `object` and of everything under it.
  static void SetLayerRecursively(engine::GameObject& object, int layer);
};

}  // namespace zor::core
