/*
 * Spaces out a bot's looks by counting calls, and limits its re-rolls per round.
 */
#include "sim/bots/OfferPacing.h"

#include "sim/Gestures.h"
#include "sim/MatchView.h"

namespace zor::sim {

// Each call uses up one frame of the wait: after 30 is set, the 31st call looks again.
bool OfferPacing::Due(MatchView& view) {
  if (_framesToWait > 0) {
    --_framesToWait;
    return false;
  }
  _framesToWait = _framesBetweenLooks;
  if (!view.OfferOpen()) return false;
  if (view.Round() != _round) {
    _round = view.Round();
    _rerolls = 0;
  }
  return true;
}

bool OfferPacing::Reroll(MatchView& view, Gestures& gestures) {
  if (_rerolls >= _rerollsPerRound) return false;
  const auto reroll = view.RerollPoint();
  if (!reroll) return false;
  ++_rerolls;
  gestures.Tap(*reroll);
  Soon();
  return true;
}

}  // namespace zor::sim
