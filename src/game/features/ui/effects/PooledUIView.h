#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/ui/View.h"
#include "game/features/ui/InstantiateView.h"

namespace zor::ui {

// The pool every floating-text kind keeps: instances made ahead under one holder object,
// handed out oldest-idle first, made anew only when none is idle, and returned, never
// destroyed, so a pool grows to the most effects of its kind at once and never shrinks.
// Derived names its holder with kPoolObjectName and defines its own instance Init(...).
template <class Derived, class TSettings>
class PooledUIView : public core::View {
 public:
  // Drawn above every screen.
  static constexpr int kSortingOrder = 100;
  // How far a rising text climbs, screen units, and in how long.
  static constexpr float kRiseDistance = 30.0f;
  static constexpr float kRiseDuration = 0.5f;

  // Makes the holder under parent and fills the pool with PoolSize hidden instances.
  static void Init(engine::Transform& parent, std::shared_ptr<TSettings> settings) {
    s_settings = std::move(settings);
    s_pool.clear();
    engine::GameObject& holder =
        parent.GetGameObject().GetScene().CreateObject(std::string(Derived::kPoolObjectName), &parent);
    // Instances are made in code, outside any screen, so the holder draws them itself.
    holder.AddComponent<engine::ui::Canvas>().SetSortingOrder(kSortingOrder);
    s_parent = engine::Ref<engine::GameObject>(&holder);
    const int poolSize = s_settings != nullptr ? s_settings->PoolSize() : 0;
    for (int i = 0; i < poolSize; ++i) {
      Derived* view = Make();
      if (view == nullptr) break;
      view->Hide();
      s_pool.emplace_back(view);
    }
  }

  // Hands out an instance and starts its effect; null only when the kind was never set up.
  template <class... Args>
  static Derived* Create(Args&&... args) {
    Derived* view = Take();
    if (view != nullptr) view->Init(std::forward<Args>(args)...);
    return view;
  }

  // Keeps the effect over a world point while the camera moves: its screen position shifts
  // by as much as the point's projection has moved since this call.
  void AnchorTo(const engine::Camera& camera, const glm::vec3& world) {
    _camera = &camera;
    _anchor = world;
    _anchorSeen = camera.WorldToScreenPoint(world);
  }

  // Ends the effect: hidden and back at the end of the queue.
  void Destroy() {
    _running = false;
    _camera = nullptr;
    Hide();
    s_pool.emplace_back(static_cast<Derived*>(this));
  }

  // Ends every effect of the kind that is still running or waiting to show: a wave's texts
  // point at the board, which the camera leaves when the wave is over.
  static void EndAll() {
    const engine::GameObject* holder = s_parent.Get();
    if (holder == nullptr) return;
    std::vector<Derived*> views;
    holder->GetComponentsInChildren(views, true);
    for (Derived* view : views) {
      if (!view->_running) continue;
      if (view->_timer != nullptr) view->_timer->Stop(view);
      view->Destroy();
    }
  }

  [[nodiscard]] static std::size_t IdleCount() { return s_pool.size(); }
  [[nodiscard]] static engine::GameObject* Parent() { return s_parent.Get(); }
  [[nodiscard]] static const std::shared_ptr<TSettings>& Settings() { return s_settings; }
  static void ResetForTests() {
    s_pool.clear();
    s_parent.Reset();
    s_settings.reset();
  }

 protected:
  // Places `moved` at start, then moves it each frame towards target (third coordinate 0)
  // over duration seconds of scaled time; Destroy when done.
  void Travel(engine::Transform& moved, const glm::vec3& start, const glm::vec3& target, float duration) {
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
    Travel(moved, {start.x, start.y, 0.0f}, {start.x, start.y + kRiseDistance, 0.0f}, kRiseDuration);
  }

  // The timer of the running effect, so EndAll can stop it.
  core::ZorTimer* _timer = nullptr;

 private:
  void StepTravel(float progress) {
    glm::vec3 placed = _start + std::clamp(progress, 0.0f, 1.0f) * (_target - _start) + CameraShift();
    placed.z = 0.0f;
    _moved->SetPosition(placed);
  }

  static Derived* Take() {
    Derived* view = nullptr;
    while (view == nullptr && !s_pool.empty()) {
      view = s_pool.front().Get();
      s_pool.pop_front();
    }
    if (view == nullptr) view = Make();
    if (view != nullptr) view->_running = true;
    return view;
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
    const engine::GameObject* holder = s_parent.Get();
    const engine::Transform* effects = holder != nullptr ? holder->GetTransform().Parent() : nullptr;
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
  static Derived* Make() {
    engine::GameObject* parent = s_parent.Get();
    if (s_settings == nullptr || parent == nullptr) return nullptr;
    return InstantiateView<Derived>(parent->GetScene(), s_settings->Prefab(), &parent->GetTransform());
  }

  static inline std::deque<engine::Ref<Derived>> s_pool;
  static inline engine::Ref<engine::GameObject> s_parent;
  static inline std::shared_ptr<TSettings> s_settings;

  engine::Transform* _moved = nullptr;  // this instance's own transform or one below it
  bool _running = false;                // handed out and not yet returned
  const engine::Camera* _camera = nullptr;  // set while anchored to a world point
  glm::vec3 _anchor{0.0f};
  glm::vec3 _anchorSeen{0.0f};  // where the anchor was on screen when anchored
  glm::vec3 _start{0.0f};
  glm::vec3 _target{0.0f};
};

}  // namespace zor::ui
