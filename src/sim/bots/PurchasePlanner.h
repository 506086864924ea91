#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "sim/MatchView.h"

namespace zor::sim {

class Gestures;

// One thing a bot could buy now: a card, and for a building where to drop it.
struct Purchase {
  MatchView::Card card;
  std::optional<glm::vec2> target;  // the cell's screen point; none for the unit card
  double gain = 0.0;                // what the route model says a wave gains
  int cost = 0;
};

// Every purchase the balance allows, valued on the route model: a building on each free cell
// and merged into each equal one that can still rise a tier, and the unit card.
class PurchasePlanner {
 public:
  // Best value per token first.
  [[nodiscard]] static std::vector<Purchase> Candidates(MatchView& view);
  [[nodiscard]] static std::optional<Purchase> Best(MatchView& view);
  // Asks for the gestures that make it: a drag from the card to the cell, or a tap.
  static void Make(const Purchase& purchase, Gestures& gestures);
};

}  // namespace zor::sim
