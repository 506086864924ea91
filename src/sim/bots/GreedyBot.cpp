/*
 * At each look the pacing allows, makes the top-ranked purchase if its gain is positive, and
 * otherwise tries a re-roll.
 */
#include "sim/bots/GreedyBot.h"

#include "sim/bots/PurchasePlanner.h"

namespace zor::sim {

void GreedyBot::Think(MatchView& view, Gestures& gestures) {
  if (!_pacing.Due(view)) return;
  const std::optional<Purchase> best = PurchasePlanner::Best(view);
  if (best && best->gain > 0.0) {
    PurchasePlanner::Make(*best, gestures);
    _pacing.Soon();
    return;
  }
  _pacing.Reroll(view, gestures);
}

}  // namespace zor::sim
