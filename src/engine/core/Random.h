#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of randomness. The draws are computed from the raw 64-bit stream, not
// through the standard distributions, so a seed gives the same numbers with any library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _engine(seed) {}

  // A uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int NextInt(int minInclusive, int maxExclusive);
  // A uniform float in [minInclusive, maxInclusive], both ends reachable.
  float NextFloat(float minInclusive, float maxInclusive);

 private:
  std::mt19937_64 _engine;
};

}  // namespace engine
