/*
 * Turns member functions of a live object into calls that take the typed words, kept in the order
 * they are added.
 */
#pragma once

#include <utility>
#include <vector>

#include "framework/console/ConsoleCommand.h"

namespace zor::console {

// Collects the marked methods of one live object, bound to it.
class ConsoleInstanceMethods {
 public:
  template <class T, class... Args>
  ConsoleInstanceMethods& Method(ConsoleCommandAttribute mark, T& object,
                                 void (T::*method)(Args...)) {
    // The lambda holds the object by reference, so the object must outlive every copy of this
    // call.
    _methods.push_back(
        {std::move(mark), BindConsoleMethod<Args...>([&object, method](Args... args) {
           (object.*method)(std::forward<Args>(args)...);
         })});
    return *this;
  }

  [[nodiscard]] const std::vector<ConsoleMethod>& Methods() const { return _methods; }

 private:
  std::vector<ConsoleMethod> _methods;
};

}  // namespace zor::console
