/*
 * Values a building by tracing the route with that one change and subtracting the value of the
 * present board. Best takes the head of the sorted list, and Make turns a purchase into gestures.
 */
#include "sim/bots/PurchasePlanner.h"

#include <algorithm>

#include "game/features/buildings/BuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/map/SquareCell.h"
#include "sim/Gestures.h"
#include "sim/bots/RouteModel.h"

namespace zor::sim {

std::vector<Purchase> PurchasePlanner::Candidates(MatchView& view) {
  std::vector<Purchase> candidates;
  const int tokens = view.Tokens();
  const RouteModel route(view);
  const double base = route.Value();
  for (const MatchView::Card& card : view.Offer()) {
    if (card.price > tokens) continue;
    if (card.kind == MatchView::CardKind::UNIT) {
      candidates.push_back({card, std::nullopt, route.UnitValue(), card.price});
      continue;
    }
    for (std::size_t cell = 0; cell < route.Cells().size(); ++cell) {
      const auto [tier, sameKind] = route.Standing(cell, card.model);
      int cost = card.price;
      int newTier = 1;
      // With a top tier of 3, a tier 2 building of the same model becomes tier 3. One already at
      // the top goes on to the free-cell test instead.
      if (sameKind && tier + 1 <= view.BuildingsService().MaxTier()) {
        // A merge charges the kind's own price, which the balance must also cover.
        cost = card.model->Price();
        newTier = tier + 1;
        if (cost > tokens) continue;
      } else if (!route.IsFree(cell)) {
        continue;
      }
      const double gain = route.Value(RouteModel::Change{cell, card.model, newTier}) - base;
      // The cost is kept at 1 or more because the sort divides by it.
      candidates.push_back({card, view.CellPoint(*route.Cells()[cell]), gain, std::max(1, cost)});
    }
  }
  // A gain of 30 for 10 tokens (3 each) goes before 50 for 20 (2.5 each). Equal ratios keep the
  // order of offer and cells.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Purchase& a, const Purchase& b) {
    return a.gain / a.cost > b.gain / b.cost;
  });
  return candidates;
}

std::optional<Purchase> PurchasePlanner::Best(MatchView& view) {
  std::vector<Purchase> candidates = Candidates(view);
  if (candidates.empty()) return std::nullopt;
  return candidates.front();
}

void PurchasePlanner::Make(const Purchase& purchase, Gestures& gestures) {
  if (purchase.target) {
    gestures.Drag(purchase.card.point, *purchase.target);
  } else {
    gestures.Tap(purchase.card.point);
  }
}

}  // namespace zor::sim
