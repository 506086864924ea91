#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/ui/View.h"
#include "game/features/ui/effects/UIEffectPool.h"

namespace zor::ui {

// A floating text (or mark) of one kind, handed out by its kind's UIEffectPool and returned
// to it when its effect ends. Derived names the pool's holder with kPoolObjectName and defines
// its own instance Init(...).
template <class Derived, class TSettings>
class PooledUIView : public core::View {
 public:
  using Pool = UIEffectPool<Derived, TSettings>;
  // What a kind measures on its filled pool; nothing unless Derived says otherwise.
  struct PoolData {};
  static void HandlePoolFilled(Pool& /*pool*/) {}

  // Drawn above every screen.
  static constexpr int kSortingOrder = 100;
  // How far a rising text climbs, screen units, and in how long.
  static constexpr float kRiseDistance = 30.0f;
  static constexpr float kRiseDuration = 0.5f;

  // Keeps the effect over a world point while the camera moves: its screen position shifts
  // by as much as the point's projection has moved since this call.
  void AnchorTo(const engine::Camera& camera, const glm::vec3& world) {
    _camera = &camera;
    _anchor = world;
    _anchorSeen = camera.WorldToScreenPoint(world);
  }

  // Ends the effect: hidden and back at the end of its pool's queue.
  void Destroy() {
    _running = false;
    _camera = nullptr;
    Hide();
    if (Pool* pool = _pool.Get()) pool->Return(static_cast<Derived&>(*this));
  }

 protected:
  // The pool that made this instance; null once it is gone.
  [[nodiscard]] Pool* OwnPool() const { return _pool.Get(); }

  // Places `moved` at start, then moves it each frame towards target (third coordinate 0)
  // over duration seconds of scaled time; Destroy when done.
  void Travel(engine::Transform& moved, const glm::vec3& start, const glm::vec3& target,
              float duration) {
    _moved = &moved;
    _start = start;
    _target = target;
    moved.SetPosition(start + CameraShift());
    const engine::Ref<Derived> self(static_cast<Derived*>(this));
    _timer = core::ZorCoroutineRunner::Run(
        this, duration,
        [self](float progress) {
          if (Derived* view = self.Get()) view->StepTravel(progress);
        },
        [self] {
          if (Derived* view = self.Get()) view->Destroy();
        });
  }
  // Travel up by kRiseDistance in kRiseDuration, from position or, when another effect is
  // showing there, from just below it: texts from one spot queue up instead of piling up,
  // and the queue grows away from the counters at the top of the screen.
  void Rise(engine::Transform& moved, const glm::vec3& position) {
    const glm::vec3 shift = CameraShift();
    const glm::vec3 start = ClearSpot(position + shift) - shift;
    Travel(moved, {start.x, start.y, 0.0f}, {start.x, start.y + kRiseDistance, 0.0f},
           kRiseDuration);
  }

  // The timer of the running effect, so EndAll can stop it.
  core::ZorTimer* _timer = nullptr;

 private:
  friend Pool;

  void SetPool(Pool& pool) { _pool = &pool; }
  void MarkRunning() { _running = true; }
  // Stops a running effect early; an idle one is left alone.
  void End() {
    if (!_running) return;
    if (_timer != nullptr) _timer->Stop(this);
    Destroy();
  }

  void StepTravel(float progress) {
    glm::vec3 placed =
        _start + std::clamp(progress, 0.0f, 1.0f) * (_target - _start) + CameraShift();
    placed.z = 0.0f;
    _moved->SetPosition(placed);
  }

  [[nodiscard]] glm::vec3 CameraShift() const {
    if (_camera == nullptr) return glm::vec3(0.0f);
    const glm::vec3 seen = _camera->WorldToScreenPoint(_anchor);
    return {seen.x - _anchorSeen.x, seen.y - _anchorSeen.y, 0.0f};
  }

  static glm::vec2 SizeOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::ui::RectTransform>();
    return rect != nullptr ? rect->SizeDelta() : glm::vec2(0.0f);
  }

  // Moves position down below every other shown effect (of any kind) whose box it would cover.
  glm::vec3 ClearSpot(glm::vec3 position) const {
    const engine::Transform* holder = GetTransform().Parent();
    const engine::Transform* effects = holder != nullptr ? holder->Parent() : nullptr;
    if (effects == nullptr) return position;
    const glm::vec2 size = SizeOf(GetGameObject());
    constexpr int kMostStacked = 8;
    for (int pass = 0; pass < kMostStacked; ++pass) {
      bool moved = false;
      for (int k = 0; k < effects->ChildCount(); ++k) {
        const engine::Transform& kind = effects->GetChild(k);
        for (int i = 0; i < kind.ChildCount(); ++i) {
          const engine::GameObject& other = kind.GetChild(i).GetGameObject();
          if (&other == &GetGameObject() || !other.ActiveSelf()) continue;
          const glm::vec2 otherSize = SizeOf(other);
          const glm::vec3 at = other.GetTransform().Position();
          if (std::abs(at.x - position.x) * 2.0f >= size.x + otherSize.x ||
              std::abs(at.y - position.y) * 2.0f >= size.y + otherSize.y) {
            continue;
          }
          position.y = at.y - (size.y + otherSize.y) * 0.5f;
          moved = true;
        }
      }
      if (!moved) break;
    }
    return position;
  }

  engine::Ref<Pool> _pool;
  engine::Transform* _moved = nullptr;      // this instance's own transform or one below it
  bool _running = false;                    // handed out and not yet returned
  const engine::Camera* _camera = nullptr;  // set while anchored to a world point
  glm::vec3 _anchor{0.0f};
  glm::vec3 _anchorSeen{0.0f};  // where the anchor was on screen when anchored
  glm::vec3 _start{0.0f};
  glm::vec3 _target{0.0f};
};

}  // namespace zor::ui
