#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zor::core {

// An ordered list of handlers. Invoke calls them in subscription order; a handler added while
// the event is being raised is first called the next time it is raised.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event& operator+=(Handler handler) {
    if (handler) {
      _handlers.push_back(std::make_unique<Handler>(std::move(handler)));
    }
    return *this;
  }

  void Invoke(Args... args) const {
    // Each handler lives on the heap, so one that subscribes more handlers while it runs is not
    // moved under itself when the list grows.
    const size_t count = _handlers.size();
    for (size_t i = 0; i < count; ++i) {
      (*_handlers[i])(args...);
    }
  }

 private:
  std::vector<std::unique_ptr<Handler>> _handlers;
};

}  // namespace zor::core
