#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/TaskRunner.h"
#include "framework/tween/AnimationCurve.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine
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
  // Endless wobble about the forward axis with random back-swings; ends with the target.
  static engine::TaskHandle RotateLeftRight(engine::GameObject& target, float speed);
  // Two legs over 2 s of real time with a hold in the middle; breaking halfway ends at the
  // hold. The callbacks and, with the flag clear, the predicate must be given.
  static engine::TaskHandle PanToObject(engine::GameObject& target, glm::vec3 panPosition,
                                        float delay, Callback onEnd, Callback onStart,
                                        float holdDuration, glm::vec3 finalPosition,
                                        bool breakHalfway,
                                        std::function<bool()> shouldBreakHalfway);

  // Towards a moving object and back; with `breakHalfwayThrough` it ends at the middle.
  static void PanToObject(engine::GameObject& target, engine::GameObject& panTarget,
                          glm::vec3 panTargetOffset, float delay, Callback onEnd, Callback onStart,
                          bool breakHalfwayThrough = false);
  // Flies `moving`, made a child of `target`, along the rising Crazy curve with a random yaw.
  // The destroy flag is accepted and not used.
  static void LerpPosition(engine::GameObject& moving, engine::GameObject& target, float duration,
                           bool destroyUponArrival, Callback onEnd = nullptr);

  // The colour forms write the renderer's colour, the one material it has.
  static void FadeOut(engine::MeshRenderer& renderer, float duration, float delay = 0.0f,
                      float breakPoint = 0.33f, Callback onEnd = nullptr);
  static void FadeIn(engine::MeshRenderer& renderer, float duration, Callback onEnd = nullptr);
  static engine::TaskHandle ShineRed(engine::MeshRenderer& renderer);
  static engine::TaskHandle ShineBlack(engine::MeshRenderer& renderer);
  static engine::TaskHandle BlinkRed(engine::MeshRenderer& renderer);
  // No task, and an empty handle, for an empty list.
  static engine::TaskHandle BlinkRedMultipleRenderers(
      const std::vector<engine::MeshRenderer*>& renderers);
  static engine::TaskHandle ShineForever(engine::MeshRenderer& renderer, glm::vec4 color,
                                         float speed);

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
