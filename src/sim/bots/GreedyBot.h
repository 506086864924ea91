#pragma once

#include <cstdint>

#include "sim/Bot.h"
#include "sim/bots/OfferPacing.h"

namespace zor::sim {

// A route builder. It reads the path units take from the cannon and, twice a second, buys the
// card and cell (or merge) that add the most to what a wave collects per token: bumpers that
// steer the stream through class, economy and spawner buildings, class and economy buildings
// on the path, merges of equal bumpers, and units when the tokens would otherwise lie idle.
// When nothing on offer helps it re-rolls, a few times a round.
class GreedyBot : public Bot {
 public:
  explicit GreedyBot(std::uint64_t /*seed*/) {}
  void Think(MatchView& view, Gestures& gestures) override;

 private:
  OfferPacing _pacing{30, 3};
};

}  // namespace zor::sim
