#include "sim/bots/GreedyBot.h"

#include <algorithm>

#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "sim/Gestures.h"
#include "sim/MatchView.h"
#include "sim/bots/PurchasePlanner.h"

namespace zor::sim {

namespace {

constexpr int kFramesBetweenLooks = 30;
constexpr int kRerollsPerRound = 3;

}  // namespace

void GreedyBot::Think(MatchView& view, Gestures& gestures) {
  if (_framesToWait > 0) {
    --_framesToWait;
    return;
  }
  _framesToWait = kFramesBetweenLooks;
  if (!view.OfferOpen()) return;
  if (view.Round() != _round) {
    _round = view.Round();
    _rerolls = 0;
  }
  const std::optional<Purchase> best = PurchasePlanner::Best(view);
  if (best && best->gain > 0.0) {
    if (best->target) {
      gestures.Drag(best->card.point, *best->target);
    } else {
      gestures.Tap(best->card.point);
    }
    _framesToWait = 0;  // look again as soon as the gesture is done
    return;
  }
  if (_rerolls < kRerollsPerRound) {
    if (const auto reroll = view.RerollPoint()) {
      ++_rerolls;
      gestures.Tap(*reroll);
      _framesToWait = 0;
    }
  }
}

}  // namespace zor::sim
