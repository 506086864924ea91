#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/TaskRunner.h"
#include "framework/tween/AnimationCurve.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroup;
}

namespace zor::core {

class ZorTimer;

// Timed moves, scalings, rotations, fades and pulses for scene objects. Every animating
// operation starts a task and returns at once: on the shared CoroutineRunner (its first step
// inside the call) or, for the two runner forms, a ZorTimer.
class AnimationHelper {
 public:
  using Callback = std::function<void()>;

  // After `delay` seconds, moves linearly to `position`; the exact snap and the callback come
  // one frame after the position is reached. A target gone early ends it without the callback.
  static engine::TaskHandle SmoothTranslate(engine::GameObject& target, glm::vec3 position,
                                            float duration, float delay = 0.0f,
                                            Callback onEnd = nullptr);
  // Local position, real time.
  static engine::TaskHandle SmoothTranslateLocal(engine::GameObject& target,
                                                 glm::vec3 localPosition, float duration,
                                                 float delay = 0.0f);
  static engine::TaskHandle SmoothScale(engine::GameObject& target, glm::vec3 scale,
                                        float duration);
  static ZorTimer* ScaleTransformOverTime(engine::GameObject& target, glm::vec3 initialScale,
                                          glm::vec3 targetScale, float duration);
  // The target must outlive these two.
  static void ScaleSpawn(engine::GameObject& target, float duration);
  static engine::TaskHandle PulseAnimation(engine::GameObject& target, float duration,
                                           Callback onEnd = nullptr);
  // Endless, until the target is gone.
  static engine::TaskHandle GentlePulseAnimation(engine::GameObject& target);
  // Never written: throws std::logic_error.
  static void GentlePulseAnimation(engine::GameObject& target, glm::vec3 initialScale,
                                   float duration);
  static ZorTimer* AnimateScaleSquishySquish(const void* owner, engine::GameObject& target,
                                             float squishIntensity = 1.0f);
  // Endless; the target must exist while it runs.
  static engine::TaskHandle Rotate(engine::GameObject& target, float speed, glm::vec3 direction);
  static engine::TaskHandle RotateTo(engine::GameObject& target, glm::quat localRotation,
                                     float duration);
  static void FadeOutCanvasGroup(engine::ui::CanvasGroup& group, float duration);
  static void FadeInCanvasGroup(engine::ui::CanvasGroup& group, float duration);

  // f = clamp(1 - k^-t, 0, 1); returns b exactly, with maximumReached set, once within 0.001.
  static float ExponentialLerp(float a, float b, float t, bool& maximumReached, float k = 3.0f);
  static float CustomAnimation(float value);
  static float EaseOutCircAnimation(float value);
  static float Crazy(float value);
  static float Pulse(float value);
  static float SlowFastSlow(float value);

  // Reads points as chained cubic Bezier segments P0, C0, C1, P1, C0', ...; points beyond the
  // last whole segment are ignored. Needs at least four points.
  static void BezierToAnimationCurve(AnimationCurve& curve, const std::vector<glm::vec2>& points);
};

}  // namespace zor::core
