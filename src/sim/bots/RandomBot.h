#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "sim/Bot.h"

namespace zor::sim {

// A player without a plan: about once a second it buys a random card it can afford and drops
// the building on a random cell that is free or holds an equal building (a merge).
class RandomBot : public Bot {
 public:
  explicit RandomBot(std::uint64_t seed) : _random(seed) {}
  void Think(MatchView& view, Gestures& gestures) override;

 private:
  engine::Random _random;
  int _framesToWait = 0;
};

}  // namespace zor::sim
