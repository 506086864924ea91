#pragma once

#include <cstdint>
#include <optional>

#include "sim/Bot.h"
#include "sim/bots/OfferPacing.h"
#include "sim/bots/PurchasePlanner.h"

namespace zor::sim {

// Looks ahead on copies of the match. The route model proposes the few best purchases; for
// each, and for buying nothing, a forked copy of the whole process plays that purchase through
// the same taps and the rest of the round without further moves, and reports how the round
// went (won or lost, the share of each army that fell) and what the board and tokens are worth
// afterwards. The bot then makes the best of these moves in the real match.
class LookaheadBot : public Bot {
 public:
  static constexpr int kCandidates = 4;

  explicit LookaheadBot(std::uint64_t /*seed*/) {}
  void Think(MatchView& view, Gestures& gestures) override;

 private:
  // In the copy: plays the purchase (or nothing) and the rest of the round; the round's score.
  [[nodiscard]] static double Rehearse(MatchView& view, Gestures& gestures,
                                       const std::optional<Purchase>& purchase);
  // Forks a copy that rehearses; nullopt when no copy could be made.
  [[nodiscard]] static std::optional<double> RehearseInCopy(
      MatchView& view, Gestures& gestures, const std::optional<Purchase>& purchase);

  OfferPacing _pacing{60, 3};
};

}  // namespace zor::sim
