#pragma once

#include <limits>

namespace zor::core {

// a + b held at the ends of int instead of wrapping: counts read from a save file may sit at
// either end.
[[nodiscard]] constexpr int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  return sum;
}

}  // namespace zor::core
