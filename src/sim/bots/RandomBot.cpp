/*
 * Waits a random number of frames, then picks a random affordable card and, for a building, a
 * random fitting cell. Every choice draws from the one seeded generator, so adding or reordering a
 * draw changes all the moves that follow for a given seed.
 */
#include "sim/bots/RandomBot.h"

#include <vector>

#include "game/features/buildings/instances/Building.h"
#include "game/features/map/SquareCell.h"
#include "sim/Gestures.h"
#include "sim/MatchView.h"

namespace zor::sim {

namespace {

constexpr int kMinFramesBetween = 40;
constexpr int kMaxFramesBetween = 80;  // about a second on average

}  // namespace

void RandomBot::Think(MatchView& view, Gestures& gestures) {
  if (_framesToWait > 0) {
    --_framesToWait;
    return;
  }
  if (!view.OfferOpen()) return;
  // The upper bound is exclusive, hence the + 1. The wait is drawn before the offer is searched,
  // so a look that finds nothing to buy also costs one.
  _framesToWait = _random.NextInt(kMinFramesBetween, kMaxFramesBetween + 1);
  std::vector<const MatchView::Card*> affordable;
  for (const MatchView::Card& card : view.Offer()) {
    if (card.price <= view.Tokens()) affordable.push_back(&card);
  }
  if (affordable.empty()) return;
  const MatchView::Card& card = *affordable[static_cast<std::size_t>(
      _random.NextInt(0, static_cast<int>(affordable.size())))];
  if (card.kind == MatchView::CardKind::UNIT) {
    gestures.Tap(card.point);
    return;
  }
  std::vector<const maps::SquareCell*> targets;
  for (const auto& cell : view.Cells()) {
    const auto standing = view.BuildingOn(cell);
    if (view.IsFree(cell) || (standing != nullptr && standing->Model() == card.model))
      targets.push_back(cell.get());
  }
  if (targets.empty()) return;
  const maps::SquareCell& target =
      *targets[static_cast<std::size_t>(_random.NextInt(0, static_cast<int>(targets.size())))];
  gestures.Drag(card.point, view.CellPoint(target));
}

}  // namespace zor::sim
