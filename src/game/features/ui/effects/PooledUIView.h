#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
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

  // Ends the effect: hidden and back at the end of the queue.
  void Destroy() {
    Hide();
    s_pool.emplace_back(static_cast<Derived*>(this));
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
    moved.SetPosition(start);
    const engine::Ref<Derived> self(static_cast<Derived*>(this));
    core::ZorCoroutineRunner::Run(
        this, duration,
        [self](float progress) {
          if (Derived* view = self.Get()) view->StepTravel(progress);
        },
        [self] {
          if (Derived* view = self.Get()) view->Destroy();
        });
  }
  // Travel from position up by kRiseDistance in kRiseDuration.
  void Rise(engine::Transform& moved, const glm::vec3& position) {
    Travel(moved, {position.x, position.y, 0.0f}, {position.x, position.y + kRiseDistance, 0.0f}, kRiseDuration);
  }

 private:
  void StepTravel(float progress) {
    glm::vec3 placed = _start + std::clamp(progress, 0.0f, 1.0f) * (_target - _start);
    placed.z = 0.0f;
    _moved->SetPosition(placed);
  }

  static Derived* Take() {
    while (!s_pool.empty()) {
      const engine::Ref<Derived> idle = s_pool.front();
      s_pool.pop_front();
      if (idle) return idle.Get();
    }
    return Make();
  }
  static Derived* Make() {
    engine::GameObject* parent = s_parent.Get();
    if (s_settings == nullptr || parent == nullptr) return nullptr;
    return InstantiateView<Derived>(s_settings->Prefab(), &parent->GetTransform());
  }

  static inline std::deque<engine::Ref<Derived>> s_pool;
  static inline engine::Ref<engine::GameObject> s_parent;
  static inline std::shared_ptr<TSettings> s_settings;

  engine::Transform* _moved = nullptr;  // this instance's own transform or one below it
  glm::vec3 _start{0.0f};
  glm::vec3 _target{0.0f};
};

}  // namespace zor::ui
