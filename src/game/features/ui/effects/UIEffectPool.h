#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/features/ui/InstantiateView.h"

namespace zor::ui {

// The pool of one floating-text kind, on the holder object its instances are made under:
// instances made ahead, handed out oldest-idle first, made anew only when none is idle, and
// returned, never destroyed, so a pool grows to the most effects of its kind at once and never
// shrinks. It goes with its holder, so nothing of it outlives the scene. Derived is the view
// (a PooledUIView), which names the holder with kPoolObjectName and may keep what it measures
// on the filled pool in its PoolData.
template <class Derived, class TSettings>
class UIEffectPool : public engine::Component {
 public:
  using Data = typename Derived::PoolData;

  // Makes the holder under parent, drawn above every screen since the instances are made in
  // code, outside any screen, and fills the pool with PoolSize hidden instances.
  static UIEffectPool& MakeUnder(engine::Transform& parent, std::shared_ptr<TSettings> settings) {
    engine::GameObject& holder = parent.GetGameObject().GetScene().CreateObject(
        std::string(Derived::kPoolObjectName), &parent);
    holder.AddComponent<engine::ui::Canvas>().SetSortingOrder(Derived::kSortingOrder);
    auto& pool = holder.AddComponent<UIEffectPool>();
    pool._settings = std::move(settings);
    const int poolSize = pool._settings != nullptr ? pool._settings->PoolSize() : 0;
    for (int i = 0; i < poolSize; ++i) {
      Derived* view = pool.Instantiate();
      if (view == nullptr) break;
      view->Hide();
      pool._idle.emplace_back(view);
    }
    Derived::HandlePoolFilled(pool);
    return pool;
  }

  // Hands out an instance and starts its effect; null only when no instance can be made.
  template <class... Args>
  Derived* Create(Args&&... args) {
    Derived* view = Take();
    if (view != nullptr) view->Init(std::forward<Args>(args)...);
    return view;
  }

  // Back at the end of the queue.
  void Return(Derived& view) { _idle.emplace_back(&view); }

  // Ends every effect of the kind that is still running or waiting to show: a wave's texts
  // point at the board, which the camera leaves when the wave is over.
  void EndAll() {
    std::vector<Derived*> views;
    GetGameObject().GetComponentsInChildren(views, true);
    for (Derived* view : views) view->End();
  }

  [[nodiscard]] std::size_t IdleCount() const { return _idle.size(); }
  [[nodiscard]] const std::shared_ptr<TSettings>& Settings() const { return _settings; }
  [[nodiscard]] Data& PoolData() { return _data; }
  [[nodiscard]] const Data& PoolData() const { return _data; }

 private:
  Derived* Take() {
    Derived* view = nullptr;
    while (view == nullptr && !_idle.empty()) {
      view = _idle.front().Get();
      _idle.pop_front();
    }
    if (view == nullptr) view = Instantiate();
    if (view != nullptr) view->MarkRunning();
    return view;
  }

  Derived* Instantiate() {
    if (_settings == nullptr) return nullptr;
    Derived* view = InstantiateView<Derived>(GetScene(), _settings->Prefab(), &GetTransform());
    if (view != nullptr) view->SetPool(*this);
    return view;
  }

  std::shared_ptr<TSettings> _settings;
  std::deque<engine::Ref<Derived>> _idle;
  Data _data;
};

}  // namespace zor::ui
