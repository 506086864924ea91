#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

// The callbacks of a UI control (a button's press, a field's submit), called in the order
// they were added. One added while they run is first called next time.
template <class... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) {
    if (listener) _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
  }
  void Clear() { _listeners.clear(); }
  [[nodiscard]] std::size_t Count() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    // A copy: a listener may clear the list (a screen re-binding its buttons) while it runs.
    const auto snapshot = _listeners;
    for (const auto& listener : snapshot) (*listener)(args...);
  }

 private:
  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine::ui
