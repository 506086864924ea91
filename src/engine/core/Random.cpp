#include "engine/core/Random.h"

#include <cmath>
#include <limits>

namespace engine {

int Random::NextInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejecting the top partial block keeps every value equally likely.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  std::uint64_t draw = _engine();
  while (draw >= limit) {
    draw = _engine();
  }
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::NextFloat(float minInclusive, float maxInclusive) {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1.0 reachable.
  constexpr float kTop = static_cast<float>((1u << 24) - 1u);
  const float unit = static_cast<float>(_engine() >> 40) / kTop;
  // std::lerp gives exactly both ends at 0 and 1 and never leaves the range between.
  return std::lerp(minInclusive, maxInclusive, unit);
}

}  // namespace engine
