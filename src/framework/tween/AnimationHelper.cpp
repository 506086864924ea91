/*
 * Turns each animation request into a task that is stepped frame by frame and writes a transform,
 * a colour or an alpha. Simple finite moves fill a FiniteMove and go through RunFinite; pans,
 * flights, fades and endless effects hand their own step lambda to CoroutineRunner, and two
 * scalings go to ZorCoroutineRunner. Progress between frames lives in shared state that the
 * lambdas capture. Easing comes from curves that BezierToAnimationCurve builds once and
 * AnimationCurve::Evaluate reads. Tasks holding a Ref test it before writing, while those holding
 * a plain pointer need their object to exist until they end.
 */
#include "framework/tween/AnimationHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/CoroutineRunner.h"
#include "framework/core/ZorCoroutineRunner.h"

namespace zor::core {
namespace {

using engine::Clock;
using engine::TaskStep;

// Easing curves over times 0 to 1. All but `pulse` rise from 0 to 1; `pulse` starts and ends at 1,
// so it suits a scale that must return to where it was.
struct Curves {
  AnimationCurve custom;
  AnimationCurve crazy;
  AnimationCurve pulse;
  AnimationCurve easeOutCirc;
  AnimationCurve easeInOutQuart;
};

const Curves& DefaultCurves() {
  // A local static is built on the first call and shared afterwards, so the Bezier conversion runs
  // once rather than on every evaluation.
  static const Curves curves = [] {
    Curves c;
    // The control values above 1 make the curve overshoot: at time 0.5 the parameter is also 0.5,
    // and the value is 0.375 * 1.8 + 0.375 * 0.9 + 0.125 = 1.1375.
    AnimationHelper::BezierToAnimationCurve(
        c.custom, {{0.0f, 0.0f}, {0.333333f, 1.8f}, {0.666667f, 0.9f}, {1.0f, 1.0f}});
    AnimationHelper::BezierToAnimationCurve(
        c.crazy, {{0.0f, 0.0f}, {0.6f, 5.0f}, {0.7f, 5.0f}, {1.0f, 1.0f}});
    // Dips below 1 first and then swells past it: about 0.93 at time 0.25, and 1.1875 at time 0.5.
    AnimationHelper::BezierToAnimationCurve(
        c.pulse, {{0.0f, 1.0f}, {0.33f, 0.5f}, {0.67f, 2.0f}, {1.0f, 1.0f}});
    AnimationHelper::BezierToAnimationCurve(
        c.easeOutCirc,
        {{0.0f, 0.0f}, {0.001198f, 0.553198f}, {0.445976f, 0.998802f}, {1.0f, 1.0f}});
    // Seven points make two segments that share the middle point (0.5, 0.5), so the curve is slow
    // at both ends and steep in the middle.
    AnimationHelper::BezierToAnimationCurve(c.easeInOutQuart, {{0.0f, 0.0f},
                                                               {0.217394f, 0.003031f},
                                                               {0.365451f, -0.036291f},
                                                               {0.5f, 0.5f},
                                                               {0.634549f, 1.03629f},
                                                               {0.782606f, 0.996969f},
                                                               {1.0f, 1.0f}});
    return c;
  }();
  return curves;
}

// The common shape of a finite move: an optional pause, then a timer that grows by the
// frame's step before it is used; `write(t)` gets timer / duration, `finish` runs one step
// after the timer reached the duration. With `checkTarget` a target gone early ends the task
// quietly.
struct FiniteMove {
  engine::Ref<engine::GameObject> target;
  float duration = 0.0f;
  float delay = 0.0f;
  bool usePause = false;
  bool realTime = false;
  bool checkTarget = true;
  std::function<void()> begin;
  std::function<void(float t)> write;
  std::function<void()> finish;
};

engine::TaskHandle RunFinite(FiniteMove move) {
  // The step lambda cannot change its by-value captures, so whatever must survive from one step to
  // the next sits behind shared pointers.
  auto state = std::make_shared<FiniteMove>(std::move(move));
  auto paused = std::make_shared<bool>(state->usePause);
  auto begun = std::make_shared<bool>(false);
  auto timer = std::make_shared<float>(0.0f);
  return CoroutineRunner::Run([state, paused, begun, timer](const Clock& clock) -> TaskStep {
    if (*paused) {
      *paused = false;
      // The pause costs one return to the runner even when the delay is zero. `realTime` picks the
      // clock for both this wait and the timer below, so the two stay consistent.
      return state->realTime ? TaskStep::AfterRealSeconds(state->delay)
                             : TaskStep::AfterSeconds(state->delay);
    }
    if (!*begun) {
      *begun = true;
      // Runs after the pause, so a start value read here includes changes made to the target while
      // the task was waiting.
      if (state->begin) state->begin();
    }
    // Testing the timer before the division means a zero duration goes straight to `finish` and
    // never divides by zero. It also comes before the target check, so `finish` can run with the
    // target already gone and has to test for that itself.
    if (*timer >= state->duration) {
      if (state->finish) state->finish();
      return TaskStep::Done();
    }
    if (state->checkTarget && !state->target) return TaskStep::Done();
    *timer += state->realTime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    // The last fraction can pass 1: with a duration of 0.5, a timer at 0.48 and a frame of 0.05
    // give 0.53 / 0.5 = 1.06. Writers therefore clamp it or use a curve that holds its last value.
    state->write(*timer / state->duration);
    return TaskStep::NextFrame();
  });
}

glm::vec3 PositionOf(const engine::Transform& transform, bool local) {
  return local ? transform.LocalPosition() : transform.Position();
}

void Place(engine::Transform& transform, bool local, glm::vec3 position) {
  if (local) {
    transform.SetLocalPosition(position);
  } else {
    transform.SetPosition(position);
  }
}

// A paused linear move of the world or local position, from wherever it is when it begins.
FiniteMove Translation(engine::GameObject& target, glm::vec3 position, bool local, float duration,
                       float delay, AnimationHelper::Callback onEnd) {
  engine::Ref<engine::GameObject> ref(&target);
  // Filled by `begin` and read by `write`; both lambdas share this one vector, so the move starts
  // from the position found after the pause.
  auto start = std::make_shared<glm::vec3>(0.0f);
  FiniteMove move;
  move.target = ref;
  move.duration = duration;
  move.delay = delay;
  move.usePause = true;
  move.begin = [ref, start, local] { *start = PositionOf(ref->GetTransform(), local); };
  move.write = [ref, start, position, local](float t) {
    Place(ref->GetTransform(), local, *start + std::clamp(t, 0.0f, 1.0f) * (position - *start));
  };
  // Writes the exact goal instead of relying on the last interpolated value. The callback runs
  // even if the target vanished after the final write, which is why only the placement is guarded.
  move.finish = [ref, position, local, onEnd = std::move(onEnd)] {
    if (ref) Place(ref->GetTransform(), local, position);
    if (onEnd) onEnd();
  };
  return move;
}

// A uniform scale along `curve` that ends at exactly 1. It holds the transform itself, not a
// handle, and never checks the target.
FiniteMove CurveScale(engine::Transform& target, float duration, float (*curve)(float),
                      AnimationHelper::Callback onEnd) {
  engine::Transform* transform = &target;
  FiniteMove move;
  move.duration = duration;
  // `target` stays unset in this move, so the check must be off; otherwise RunFinite would take
  // the empty handle for a lost target and end before the first write.
  move.checkTarget = false;
  // The curve value becomes the whole scale, not a factor on the old one, so a target that had
  // another scale loses it.
  move.write = [transform, curve](float t) { transform->SetLocalScale(glm::vec3(curve(t))); };
  move.finish = [transform, onEnd = std::move(onEnd)] {
    transform->SetLocalScale(glm::vec3(1.0f));
    if (onEnd) onEnd();
  };
  return move;
}

// The level of the shines: bounces between 0 and 1, at `speed` until it first leaves them.
struct ShineLevel {
  float level = 0.0f;
  float speed = 1.0f;
  // The direction is chosen from the side the level is on, not by flipping a sign, so a level
  // still outside after a shorter frame keeps heading back. The result may lie one step outside
  // the range: 0.99 plus a frame of 0.03 returns 1.02, and the next such frame returns 0.99.
  float Step(float deltaTime) {
    if (level > 1.0f) {
      speed = -1.0f;
    } else if (level < 0.0f) {
      speed = 1.0f;
    }
    level += speed * deltaTime;
    return level;
  }
};

// Runs on scaled time until the renderer is gone or the task is stopped. `color` maps the level to
// a colour and has to cope with levels slightly outside 0 to 1.
engine::TaskHandle Shine(engine::MeshRenderer& renderer,
                         std::function<glm::vec4(float level)> color, float speed) {
  engine::Ref<engine::MeshRenderer> ref(&renderer);
  auto shine = std::make_shared<ShineLevel>();
  shine->speed = speed;
  return CoroutineRunner::Run([ref, shine, color = std::move(color)](const Clock& clock) {
    if (!ref) return TaskStep::Done();
    ref->SetColor(color(shine->Step(clock.DeltaTime())));
    return TaskStep::NextFrame();
  });
}

// Two phases of 0.1 s: white towards half red, then from near full red back to half red.
struct Blink {
  int phase = 0;
  float timer = 0.0f;
  // The shade for this step, or none once both phases are over.
  std::optional<float> Step(float deltaTime) {
    // When a phase runs out, the loop enters the next one within the same call, so no frame passes
    // without a shade. With frames of 0.02 s the shades fall from 0.9 to about 0.5, then jump to
    // 0.1 and climb to about 0.5 again.
    while (phase < 2) {
      if (timer < 0.1f) {
        timer += deltaTime;
        return phase == 0 ? 1.0f - timer / 0.2f : timer / 0.2f;
      }
      ++phase;
      timer = 0.0f;
    }
    return std::nullopt;
  }
};

}  // namespace

engine::TaskHandle AnimationHelper::SmoothTranslate(engine::GameObject& target, glm::vec3 position,
                                                    float duration, float delay, Callback onEnd) {
  return RunFinite(Translation(target, position, false, duration, delay, std::move(onEnd)));
}

engine::TaskHandle AnimationHelper::SmoothTranslateLocal(engine::GameObject& target,
                                                         glm::vec3 localPosition, float duration,
                                                         float delay) {
  FiniteMove move = Translation(target, localPosition, true, duration, delay, nullptr);
  // Moves both the pause and the timer to unscaled time, so the move keeps its pace when the
  // game's time scale changes.
  move.realTime = true;
  return RunFinite(std::move(move));
}

engine::TaskHandle AnimationHelper::SmoothScale(engine::GameObject& target, glm::vec3 scale,
                                                float duration) {
  engine::Ref<engine::GameObject> ref(&target);
  // There is no pause, so the starting scale can be read at the call instead of in a `begin` step.
  const glm::vec3 start = target.GetTransform().LocalScale();
  FiniteMove move;
  move.target = ref;
  move.duration = duration;
  move.write = [ref, start, scale](float t) {
    ref->GetTransform().SetLocalScale(start + std::clamp(t, 0.0f, 1.0f) * (scale - start));
  };
  move.finish = [ref, scale] {
    if (ref) ref->GetTransform().SetLocalScale(scale);
  };
  return RunFinite(std::move(move));
}

ZorTimer* AnimationHelper::ScaleTransformOverTime(engine::GameObject& target,
                                                  glm::vec3 initialScale, glm::vec3 targetScale,
                                                  float duration) {
  engine::Transform* transform = &target.GetTransform();
  // The target's address serves as the owner for the runner. Progress is clamped and the closing
  // callback writes `targetScale` itself, so rounding or a late frame cannot leave another final
  // scale. The captured transform is not checked, so it must exist while the timer runs.
  return ZorCoroutineRunner::Run(
      &target, duration,
      [transform, initialScale, targetScale](float progress) {
        transform->SetLocalScale(initialScale +
                                 std::clamp(progress, 0.0f, 1.0f) * (targetScale - initialScale));
      },
      [transform, targetScale] { transform->SetLocalScale(targetScale); });
}

void AnimationHelper::ScaleSpawn(engine::GameObject& target, float duration) {
  RunFinite(
      CurveScale(target.GetTransform(), duration, &AnimationHelper::CustomAnimation, nullptr));
}

engine::TaskHandle AnimationHelper::PulseAnimation(engine::GameObject& target, float duration,
                                                   Callback onEnd) {
  return RunFinite(
      CurveScale(target.GetTransform(), duration, &AnimationHelper::Pulse, std::move(onEnd)));
}

engine::TaskHandle AnimationHelper::GentlePulseAnimation(engine::GameObject& target) {
  engine::Ref<engine::GameObject> ref(&target);
  // Read once, so each swing is measured from the same base and the changes do not compound. The
  // factor stays between 0.9 and 1.1, and since the phase grows by 5 radians a second, one full
  // swing takes 2 * pi / 5, about 1.26 s.
  const glm::vec3 start = target.GetTransform().LocalScale();
  auto elapsed = std::make_shared<float>(0.0f);
  return CoroutineRunner::Run([ref, start, elapsed](const Clock& clock) {
    if (!ref) return TaskStep::Done();
    *elapsed += 5.0f * clock.DeltaTime();
    ref->GetTransform().SetLocalScale(start * (1.0f + 0.1f * std::sin(*elapsed)));
    return TaskStep::NextFrame();
  });
}

void AnimationHelper::GentlePulseAnimation(engine::GameObject& /*target*/,
                                           glm::vec3 /*initialScale*/, float /*duration*/) {
  throw std::logic_error(
      "GentlePulseAnimation with an initial scale and duration is not implemented");
}

ZorTimer* AnimationHelper::AnimateScaleSquishySquish(const void* owner, engine::GameObject& target,
                                                     float squishIntensity) {
  engine::Ref<engine::GameObject> ref(&target);
  const glm::vec3 start(1.0f);
  // Widens x and z while flattening y: an intensity of 1 gives (1.2, 0.6, 1.2), and 0.5 gives
  // (1.1, 0.8, 1.1).
  const glm::vec3 squashed(1.0f + 0.2f * squishIntensity, 1.0f - 0.4f * squishIntensity,
                           1.0f + 0.2f * squishIntensity);
  struct Swing {
    float timer = 0.0f;
    float speed = 1.0f;
    float lastProgress = 0.0f;
    bool gone = false;
  };
  auto swing = std::make_shared<Swing>();
  // The duration here and the factor of 10 in the step computation belong together; changing one
  // alone would alter the speed of the swing.
  return ZorCoroutineRunner::Run(
      owner, 10.0f,
      [ref, start, squashed, swing](float progress) {
        if (swing->gone || !ref) {
          swing->gone = true;
          return;
        }
        // The runner passes elapsed / 10 s, so the frame's step is the growth of that.
        const float step = (progress - swing->lastProgress) * 10.0f;
        swing->lastProgress = progress;
        swing->timer += swing->speed * step;
        // One way takes 0.2 s. The position is clamped for the write while the timer keeps its
        // small overshoot, and the side it left on decides the new direction, so the scale runs
        // back and forth for the whole run.
        float x = swing->timer / 0.2f;
        if (x > 1.0f) {
          swing->speed = -1.0f;
          x = 1.0f;
        } else if (x < 0.0f) {
          swing->speed = 1.0f;
          x = 0.0f;
        }
        ref->GetTransform().SetLocalScale(start + x * (squashed - start));
      },
      nullptr);
}

engine::TaskHandle AnimationHelper::Rotate(engine::GameObject& target, float speed,
                                           glm::vec3 direction) {
  engine::Transform* transform = &target.GetTransform();
  return CoroutineRunner::Run([transform, speed, direction](const Clock& clock) {
    // `speed` is in degrees per second along `direction`: a speed of 90 about (0, 0, 1) and a
    // frame of 0.02 s turn by 1.8 degrees. Multiplying on the right applies the turn about the
    // object's own axes.
    const glm::vec3 euler = glm::radians(direction * speed * clock.DeltaTime());
    transform->SetLocalRotation(transform->LocalRotation() * glm::quat(euler));
    return TaskStep::NextFrame();
  });
}

engine::TaskHandle AnimationHelper::RotateTo(engine::GameObject& target, glm::quat localRotation,
                                             float duration) {
  engine::Transform* transform = &target.GetTransform();
  const glm::quat start = transform->LocalRotation();
  FiniteMove move;
  move.duration = duration;
  // As in CurveScale, the move carries no target handle, so the check has to be off. The transform
  // must therefore exist until the rotation ends.
  move.checkTarget = false;
  move.write = [transform, start, localRotation](float t) {
    const float s = std::clamp(t, 0.0f, 1.0f);
    // Take the short way round, as a normalised linear interpolation does.
    const glm::quat end = glm::dot(start, localRotation) < 0.0f ? -localRotation : localRotation;
    // A blend of two unit quaternions is shorter than one, so it is normalised before it is used
    // as a rotation.
    transform->SetLocalRotation(glm::normalize(start * (1.0f - s) + end * s));
  };
  move.finish = [transform, localRotation] { transform->SetLocalRotation(localRotation); };
  return RunFinite(std::move(move));
}

engine::TaskHandle AnimationHelper::RotateLeftRight(engine::GameObject& target, float speed) {
  engine::Random* random = target.GetScene().Context().random;
  // Without a random source nothing is started and the caller gets an empty handle. Otherwise the
  // task keeps this pointer and draws from it on later frames, so the source must outlive the
  // wobble.
  if (random == nullptr) return {};
  const float sign = random->NextInt(0, 2) == 1 ? 1.0f : -1.0f;
  const float stored = sign * speed * random->NextFloat(1.0f, 2.0f);
  engine::Ref<engine::GameObject> ref(&target);
  auto timer = std::make_shared<float>(0.0f);
  return CoroutineRunner::Run([ref, stored, timer, random](const Clock& clock) {
    if (!ref) return TaskStep::Done();
    *timer += clock.DeltaTime();
    // Rounds time to tenths of a second and makes one tenth in four a back-swing: at 0.37 s the
    // window is 4 and the turn reverses, at 0.2 s it is 2 and runs forward. The factor is drawn
    // afresh on each back-swing frame, which makes it jitter. Even at -2 throughout, 0.1 s back
    // undoes only part of 0.3 s forward, so the object slowly drifts in its chosen direction.
    const auto window = static_cast<long>(std::nearbyint(*timer * 10.0f));
    const float swing = window % 4 == 0 ? random->NextFloat(-2.0f, -0.5f) : 1.0f;
    const float degrees = stored * swing * clock.DeltaTime();
    engine::Transform& transform = ref->GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() *
                               glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    return TaskStep::NextFrame();
  });
}

engine::TaskHandle AnimationHelper::PanToObject(engine::GameObject& target, glm::vec3 panPosition,
                                                float delay, Callback onEnd, Callback onStart,
                                                float holdDuration, glm::vec3 finalPosition,
                                                bool breakHalfway,
                                                std::function<bool()> shouldBreakHalfway) {
  engine::Transform* transform = &target.GetTransform();
  struct Pan {
    int stage = 0;  // 0: the pause, 1: starting, 2: moving, 3: after the hold's pause
    float timer = 0.0f;
    bool holdDone = false;
    glm::vec3 initial{0.0f};
  };
  auto pan = std::make_shared<Pan>();
  return CoroutineRunner::Run(
      [=, onEnd = std::move(onEnd), onStart = std::move(onStart),
       shouldBreakHalfway = std::move(shouldBreakHalfway)](const Clock& clock) {
        if (pan->stage == 0) {
          pan->stage = 1;
          return TaskStep::AfterRealSeconds(delay);
        }
        if (pan->stage == 1) {
          // The callback runs before the position is read, so a start callback that moves the
          // target sets the point the pan leaves from.
          onStart();
          pan->initial = transform->Position();
          pan->stage = 2;
        } else if (pan->stage == 3) {
          // The flag is tested first, so the predicate is called only when the flag is clear.
          if (breakHalfway || shouldBreakHalfway()) {
            onEnd();
            return TaskStep::Done();
          }
          // The timer did not advance during the wait, so the pan resumes in the middle section.
          // The frames left there write nothing until h passes 0.6, so the rest lasts
          // `holdDuration` plus what remains of that section's 0.4 s.
          pan->stage = 2;
          return TaskStep::NextFrame();
        }
        if (pan->timer >= 2.0f) {
          onEnd();
          return TaskStep::Done();
        }
        pan->timer += clock.UnscaledDeltaTime();
        const float h = pan->timer * 0.5f;
        if (h < 0.4f) {
          // Stretches the first 0.8 s to the range 0 to 1: a timer of 0.4 gives h = 0.2, then 0.5,
          // and the target is halfway. The second leg does the same from h = 0.6, and its last
          // frame reaches 1, so the target stands on `finalPosition` before the end callback runs
          // a frame later.
          const float a = std::clamp(SlowFastSlow(h * 2.5f), 0.0f, 1.0f);
          transform->SetPosition(pan->initial + a * (panPosition - pan->initial));
        } else if (h > 0.6f) {
          const float a = std::clamp(SlowFastSlow((h - 0.6f) * 2.5f), 0.0f, 1.0f);
          transform->SetPosition(panPosition + a * (finalPosition - panPosition));
        } else if (!pan->holdDone) {
          pan->holdDone = true;
          pan->stage = 3;
          return TaskStep::AfterRealSeconds(holdDuration);
        }
        return TaskStep::NextFrame();
      });
}

void AnimationHelper::PanToObject(engine::GameObject& target, engine::GameObject& panTarget,
                                  glm::vec3 panTargetOffset, float delay, Callback onEnd,
                                  Callback onStart, bool breakHalfwayThrough) {
  engine::Transform* transform = &target.GetTransform();
  engine::Transform* goalTransform = &panTarget.GetTransform();
  struct Pan {
    bool paused = false;
    bool started = false;
    float timer = 0.0f;
    glm::vec3 initial{0.0f};
  };
  auto pan = std::make_shared<Pan>();
  CoroutineRunner::Run(
      [=, onEnd = std::move(onEnd), onStart = std::move(onStart)](const Clock& clock) {
        // A zero delay skips the wait altogether, so the start callback and the first movement
        // then happen inside the call itself.
        if (delay != 0.0f && !pan->paused) {
          pan->paused = true;
          return TaskStep::AfterRealSeconds(delay);
        }
        if (!pan->started) {
          pan->started = true;
          if (onStart) onStart();
          pan->initial = transform->Position();
        }
        if (pan->timer >= 2.0f) {
          if (onEnd) onEnd();
          return TaskStep::Done();
        }
        pan->timer += clock.UnscaledDeltaTime();
        const float h = pan->timer * 0.5f;
        // Recomputed every frame, so both legs and the hold follow an object that moves. Both
        // transforms are plain pointers and must exist until the pan ends.
        const glm::vec3 goal = goalTransform->Position() + panTargetOffset;
        if (h < 0.4f) {
          const float a = std::clamp(SlowFastSlow(h * 2.5f), 0.0f, 1.0f);
          // The leg blends from the fixed starting point to the current goal, so the target still
          // arrives on time if the goal shifts on the way.
          transform->SetPosition(pan->initial + a * (goal - pan->initial));
        } else if (breakHalfwayThrough) {
          if (onEnd) onEnd();
          return TaskStep::Done();
        } else if (h > 0.6f) {
          const float a = std::clamp(SlowFastSlow((h - 0.6f) * 2.5f), 0.0f, 1.0f);
          transform->SetPosition(goal + a * (pan->initial - goal));
        } else {
          transform->SetPosition(goal);
        }
        return TaskStep::NextFrame();
      });
}

void AnimationHelper::LerpPosition(engine::GameObject& moving, engine::GameObject& target,
                                   float duration, bool /*destroyUponArrival*/, Callback onEnd) {
  engine::Random* random = moving.GetScene().Context().random;
  engine::Transform& movingTransform = moving.GetTransform();
  movingTransform.SetParent(&target.GetTransform(), true);
  // Without a random source the jitter and the yaw are both zero, and the flight still runs.
  const auto draw = [random] { return random != nullptr ? random->NextFloat(-0.5f, 0.5f) : 0.0f; };
  const glm::vec3 jitter(draw(), draw(), draw());
  const glm::vec3 offset = target.GetTransform().Position() - (movingTransform.Position() + jitter);
  const glm::quat start = movingTransform.Rotation();
  const int yaw = random != nullptr ? random->NextInt(-30, 30) : 0;
  const glm::quat end =
      start * glm::angleAxis(glm::radians(static_cast<float>(yaw)), glm::vec3(0.0f, 1.0f, 0.0f));
  engine::Ref<engine::GameObject> movingRef(&moving);
  engine::Transform* targetTransform = &target.GetTransform();
  auto timer = std::make_shared<float>(0.0f);
  CoroutineRunner::Run([=, onEnd = std::move(onEnd)](const Clock& clock) {
    // A lost object also ends the flight with the callback, unlike SmoothTranslate. Testing the
    // time first also keeps a zero duration away from the division below.
    if (*timer >= duration || !movingRef) {
      if (onEnd) onEnd();
      return TaskStep::Done();
    }
    *timer += clock.DeltaTime();
    const float p = *timer / duration;
    // The factor is deliberately not clamped: it climbs to nearly 4, carrying the object far
    // beyond `top`, and comes back to 1, so the flight ends at `top`.
    const float c = Crazy(p);
    engine::Transform& flying = movingRef->GetTransform();
    // The parent is looked up each frame because the object may be detached or reparented in
    // flight; without one, the point one unit above the target is used.
    const glm::vec3 top = flying.Parent() != nullptr
                              ? flying.Parent()->TransformPoint(glm::vec3(0.0f, 1.0f, 0.0f))
                              : targetTransform->Position() + glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 base = targetTransform->Position() + offset;
    flying.SetPosition(base + c * (top - base));
    // The turn finishes at 60 percent of the flight, as 0.6 * 1.67 is just over 1; from then on
    // the final rotation is written directly.
    const float s = p < 0.6f ? p * 1.67f : 1.0f;
    flying.SetRotation(p < 0.6f ? glm::normalize(start * (1.0f - s) + end * s) : end);
    return TaskStep::NextFrame();
  });
}

void AnimationHelper::FadeOut(engine::MeshRenderer& renderer, float duration, float delay,
                              float breakPoint, Callback onEnd) {
  engine::MeshRenderer* target = &renderer;
  auto paused = std::make_shared<bool>(true);
  auto timer = std::make_shared<float>(0.0f);
  CoroutineRunner::Run([=, onEnd = std::move(onEnd)](const Clock& clock) {
    if (*paused) {
      *paused = false;
      return TaskStep::AfterSeconds(delay);
    }
    *timer += clock.DeltaTime();
    const float alpha = 1.0f - *timer / duration;
    // Stops before writing, so the last visible alpha is never below `breakPoint`. With a duration
    // of 1 and the default 0.33, the fade ends once the timer passes 0.67.
    if (alpha < breakPoint) {
      if (onEnd) onEnd();
      return TaskStep::Done();
    }
    target->SetColor({1.0f, 1.0f, 1.0f, alpha});
    return TaskStep::NextFrame();
  });
}

void AnimationHelper::FadeIn(engine::MeshRenderer& renderer, float duration, Callback onEnd) {
  engine::MeshRenderer* target = &renderer;
  auto timer = std::make_shared<float>(0.0f);
  CoroutineRunner::Run([=, onEnd = std::move(onEnd)](const Clock& clock) {
    // Alpha is taken before the timer advances, so the first write is 0.33, where FadeOut stops by
    // default. The remaining 0.67 takes about two thirds of `duration`.
    const float alpha = *timer / duration + 0.33f;
    *timer += clock.DeltaTime();
    if (alpha > 1.0f) {
      if (onEnd) onEnd();
      return TaskStep::Done();
    }
    target->SetColor({1.0f, 1.0f, 1.0f, alpha});
    return TaskStep::NextFrame();
  });
}

engine::TaskHandle AnimationHelper::ShineRed(engine::MeshRenderer& renderer) {
  return Shine(
      renderer, [](float c) { return glm::vec4(1.0f, c, c, 1.0f); }, 1.0f);
}

engine::TaskHandle AnimationHelper::ShineBlack(engine::MeshRenderer& renderer) {
  return Shine(
      renderer, [](float c) { return glm::vec4(c, c, c, 1.0f); }, 1.0f);
}

engine::TaskHandle AnimationHelper::ShineForever(engine::MeshRenderer& renderer, glm::vec4 color,
                                                 float speed) {
  const glm::vec4 start = renderer.GetColor();
  // `speed` shapes only the first rise: at 4 it takes about 0.25 s, and later swings take about a
  // second each. The clamp keeps the small overshoots of the level from passing either colour.
  return Shine(
      renderer,
      [start, color](float c) { return start + std::clamp(c, 0.0f, 1.0f) * (color - start); },
      speed);
}

engine::TaskHandle AnimationHelper::BlinkRed(engine::MeshRenderer& renderer) {
  return BlinkRedMultipleRenderers({&renderer});
}

engine::TaskHandle AnimationHelper::BlinkRedMultipleRenderers(
    const std::vector<engine::MeshRenderer*>& renderers) {
  if (renderers.empty()) return {};
  // Holding a handle for each renderer lets the blink skip those that disappear and carry on with
  // the others.
  std::vector<engine::Ref<engine::MeshRenderer>> refs(renderers.begin(), renderers.end());
  auto blink = std::make_shared<Blink>();
  return CoroutineRunner::Run([refs, blink](const Clock& clock) {
    const std::optional<float> shade = blink->Step(clock.DeltaTime());
    // Once the shades run out, the renderers are set to plain white, whatever colour they had
    // before the blink.
    const glm::vec4 color = shade ? glm::vec4(1.0f, *shade, *shade, 1.0f) : glm::vec4(1.0f);
    for (const auto& ref : refs) {
      if (ref) ref->SetColor(color);
    }
    return shade ? TaskStep::NextFrame() : TaskStep::Done();
  });
}

void AnimationHelper::FadeOutCanvasGroup(engine::ui::CanvasGroup& group, float duration) {
  engine::ui::CanvasGroup* target = &group;
  auto timer = std::make_shared<float>(0.0f);
  CoroutineRunner::Run([target, duration, timer](const Clock& clock) {
    *timer += clock.DeltaTime();
    const float alpha = 1.0f - *timer / duration;
    if (alpha < 0.33f) {
      // Writes the floor itself, so the group ends at exactly 0.33 whatever the length of the last
      // frame.
      target->SetAlpha(0.33f);
      return TaskStep::Done();
    }
    target->SetAlpha(alpha);
    return TaskStep::NextFrame();
  });
}

void AnimationHelper::FadeInCanvasGroup(engine::ui::CanvasGroup& group, float duration) {
  engine::ui::CanvasGroup* target = &group;
  auto timer = std::make_shared<float>(0.0f);
  CoroutineRunner::Run([target, duration, timer](const Clock& clock) {
    *timer += clock.DeltaTime();
    // A duration of zero or less yields a value above 1, so the group becomes fully opaque on the
    // first step without a division by zero.
    const float alpha = duration > 0.0f ? *timer / duration : 2.0f;
    if (alpha > 1.0f) {
      target->SetAlpha(1.0f);
      return TaskStep::Done();
    }
    target->SetAlpha(alpha);
    return TaskStep::NextFrame();
  });
}

float AnimationHelper::ExponentialLerp(float a, float b, float t, bool& maximumReached, float k) {
  // With k = 3, a = 0 and b = 10, t = 1 gives f = 2/3 and about 6.67, and t = 2 gives about 8.89.
  // For positive t, k must be above 1; otherwise f stays at 0 and the result never leaves `a`.
  const float f = std::clamp(1.0f - std::pow(k, -t), 0.0f, 1.0f);
  const float v = a + (b - a) * f;
  maximumReached = std::abs(v - b) < 0.001f;
  return maximumReached ? b : v;
}

// The curve readers accept inputs outside 0 to 1, because Evaluate holds the end values:
// Crazy(1.2) is 1 and Pulse(-1) is 1.
float AnimationHelper::CustomAnimation(float value) {
  return DefaultCurves().custom.Evaluate(value);
}
float AnimationHelper::EaseOutCircAnimation(float value) {
  return DefaultCurves().easeOutCirc.Evaluate(value);
}
float AnimationHelper::Crazy(float value) { return DefaultCurves().crazy.Evaluate(value); }
float AnimationHelper::Pulse(float value) { return DefaultCurves().pulse.Evaluate(value); }
float AnimationHelper::SlowFastSlow(float value) {
  return DefaultCurves().easeInOutQuart.Evaluate(value);
}

void AnimationHelper::BezierToAnimationCurve(AnimationCurve& curve,
                                             const std::vector<glm::vec2>& points) {
  // Also protects the unsigned subtraction below, which would wrap round to a huge key count for
  // fewer than four points.
  if (points.size() < 4) throw std::invalid_argument("a Bezier curve needs at least four points");
  // n is the number of segments after the first, so there are n + 1 segments and n + 2 keys: 4
  // points give 2 keys, 7 give 3, and 8 still give 3.
  const std::size_t n = (points.size() - 4) / 3;
  std::vector<Keyframe> keys(n + 2);
  keys[0].time = points[0].x;
  keys[0].value = points[0].y;
  for (std::size_t i = 0; i <= n; ++i) {
    const glm::vec2& p = points[3 * i];
    const glm::vec2& c = points[3 * i + 1];
    const glm::vec2& d = points[3 * i + 2];
    const glm::vec2& q = points[3 * i + 3];
    // Stores the control point as slope and share of the segment, which Evaluate turns back into a
    // point: (0.333333, 1.8) from the origin gives slope 5.4 and weight 0.333333, and 0.333333 *
    // 5.4 is 1.8 again. Within a segment each control point needs a time different from its
    // neighbouring end point, and the end points must differ too, or these divisions have a zero
    // divisor.
    keys[i].outTangent = (c.y - p.y) / (c.x - p.x);
    keys[i].outWeight = (c.x - p.x) / (q.x - p.x);
    keys[i + 1].time = q.x;
    keys[i + 1].value = q.y;
    keys[i + 1].inTangent = (q.y - d.y) / (q.x - d.x);
    keys[i + 1].inWeight = (q.x - d.x) / (q.x - p.x);
  }
  curve.SetKeys(std::move(keys));
}

}  // namespace zor::core
