#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/console/ConsoleCommandAttribute.h"
#include "framework/console/ConsoleTextConversion.h"

namespace zor::console {

// One command as the console calls it: a method given the words after the command name, or a
// property read and written as text.
struct ConsoleMethod {
  ConsoleCommandAttribute mark;
  std::function<void(const std::vector<std::string>& arguments)> call;
};

struct ConsoleProperty {
  ConsoleCommandAttribute mark;
  std::function<std::string()> get;
  std::function<void(const std::string& word)> set;
};

namespace detail {

// Converts argument i to parameter i; extra words are ignored, a missing one throws.
template <class... Args, class Invoke, std::size_t... I>
void CallWithWords(const std::vector<std::string>& words, Invoke& invoke,
                   std::index_sequence<I...>) {
  if (words.size() < sizeof...(Args)) {
    throw std::invalid_argument("expected " + std::to_string(sizeof...(Args)) + " argument" +
                                (sizeof...(Args) == 1 ? "" : "s") + ", got " +
                                std::to_string(words.size()));
  }
  invoke(ConsoleTextConversion::FromText<std::decay_t<Args>>(words[I])...);
}

}  // namespace detail

template <class... Args, class Invoke>
std::function<void(const std::vector<std::string>&)> BindConsoleMethod(Invoke invoke) {
  return [invoke = std::move(invoke)](const std::vector<std::string>& words) mutable {
    detail::CallWithWords<Args...>(words, invoke, std::index_sequence_for<Args...>{});
  };
}

}  // namespace zor::console
