/*
 * Picks a purchase by playing the candidates out in forked copies of the process. Think takes the
 * planner's best few, has RehearseInCopy score buying nothing and then each candidate, and
 * compares the numbers. Rehearse steps the match and hooks its events, so it must run only inside
 * a copy; its score travels back as text. The real match gets just the final gesture.
 */
#include "sim/bots/LookaheadBot.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/features/currency/ICurrencyService.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitService.h"
#include "sim/ForkedCopy.h"
#include "sim/Gestures.h"
#include "sim/MatchView.h"
#include "sim/bots/RouteModel.h"

namespace zor::sim {

namespace {

// A round a copy has not finished by then is scored as it stands.
constexpr int kRehearsalFrames = 60 * 90;
constexpr double kWonRound = 1000.0;
constexpr double kArmyShare = 300.0;
constexpr double kTokenWorth = 2.0;

}  // namespace

double LookaheadBot::Rehearse(MatchView& view, Gestures& gestures,
                              const std::optional<Purchase>& purchase) {
  // Drops gestures still waiting from before the fork, so the copy plays this purchase alone.
  gestures.Clear();
  if (purchase) PurchasePlanner::Make(*purchase, gestures);
  units::UnitService& units = view.Units();
  bool ended = false;
  double score = 0.0;
  int yourDead = 0, enemyDead = 0;
  std::size_t yourArmy = 1, enemyArmy = 1;
  // The handlers hold references to this call's locals, so no event may reach them after it
  // returns.
  units.OnUnitDied() +=
      [&](const std::shared_ptr<units::Unit>& unit) { ++(unit->IsYours() ? yourDead : enemyDead); };
  // Army sizes are read when the wave ends; until then both stay 1, which keeps the divisions
  // valid.
  units.OnWaveEnded() += [&] {
    yourArmy = std::max<std::size_t>(1, units.WaveUnits().size());
    enemyArmy = std::max<std::size_t>(1, units.EnemyUnits().size());
  };
  // A won round with 10 of 10 enemies and 3 of 12 own units dead and 20 tokens left scores 1000 +
  // 300 * (1 - 0.25) + 2 * 20 = 1265, plus the route's value.
  const auto standing = [&](bool won) {
    const double share =
        static_cast<double>(enemyDead) / enemyArmy - static_cast<double>(yourDead) / yourArmy;
    return (won ? kWonRound : 0.0) + kArmyShare * share + RouteModel(view).Value() +
           kTokenWorth * view.Tokens();
  };
  // The board is still there when the round ends, also in the last round.
  units.OnRoundEnded() += [&](bool won) {
    ended = true;
    score = standing(won);
  };
  for (int frame = 0; frame < kRehearsalFrames && !ended; ++frame) view.StepAhead();
  return ended ? score : standing(false);
}

std::optional<double> LookaheadBot::RehearseInCopy(MatchView& view, Gestures& gestures,
                                                   const std::optional<Purchase>& purchase) {
  std::string error;
  std::optional<ForkedCopy> copy = ForkedCopy::Start(
      [&]() -> ForkedCopy::Work {
        char text[64];
        // Seventeen significant digits bring a double back unchanged through strtod.
        const int length =
            std::snprintf(text, sizeof text, "%.17g", Rehearse(view, gestures, purchase));
        return {std::string(text, static_cast<std::size_t>(length)), true};
      },
      error);
  if (!copy) return std::nullopt;
  const ForkedCopy::Ending ending = copy->Finish();
  if (!ending.succeeded || ending.bytes.empty()) return std::nullopt;
  return std::strtod(ending.bytes.c_str(), nullptr);
}

void LookaheadBot::Think(MatchView& view, Gestures& gestures) {
  if (!_pacing.Due(view)) return;
  std::vector<Purchase> candidates;
  for (const Purchase& purchase : PurchasePlanner::Candidates(view)) {
    if (purchase.gain <= 0.0) continue;
    candidates.push_back(purchase);
    if (static_cast<int>(candidates.size()) == kCandidates) break;
  }
  if (candidates.empty()) {
    _pacing.Reroll(view, gestures);
    return;
  }
  const std::optional<double> idle = RehearseInCopy(view, gestures, std::nullopt);
  std::optional<Purchase> best;
  // A purchase must score strictly more than buying nothing; on a tie the earlier choice stands.
  double bestScore = idle.value_or(0.0);
  for (const Purchase& purchase : candidates) {
    const std::optional<double> score = RehearseInCopy(view, gestures, purchase);
    if (!idle || !score) {
      // Without copies the route model decides alone.
      best = candidates.front();
      break;
    }
    if (*score > bestScore) {
      bestScore = *score;
      best = purchase;
    }
  }
  // Buying nothing won, so the next look waits the full interval that Due has set.
  if (!best) return;
  PurchasePlanner::Make(*best, gestures);
  _pacing.Soon();
}

}  // namespace zor::sim
