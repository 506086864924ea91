/*
 * Condenses the records of a run into a short printed table: win rate with its uncertainty, mean
 * length, and purchases by kind. Print sums over the records in one pass, then divides by the
 * number of matches.
 */
#include "sim/RunSummary.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace zor::sim {

namespace {

// The 97.5 % point of the standard normal distribution, which leaves 2.5 % in each tail.
constexpr double kZ95 = 1.959963984540054;

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

// The Wilson score interval, which stays useful for few matches and for rates near 0 or 1: 10 wins
// of 10 give about 0.722 to 1. Without matches nothing is known, so it spans 0 to 1.
RunSummary::Interval RunSummary::WinInterval(int wins, int matches) {
  if (matches <= 0) return {0.0, 1.0};
  const double n = matches;
  const double p = wins / n;
  const double z2 = kZ95 * kZ95;
  const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
  const double half = kZ95 * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / (1.0 + z2 / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

void RunSummary::Print(const std::vector<MatchRecord>& records, std::ostream& out) {
  const int matches = static_cast<int>(records.size());
  int wins = 0;
  double rounds = 0.0, seconds = 0.0;
  std::map<std::string, std::pair<int, int>> bought;  // kind: total, matches with one
  for (const MatchRecord& r : records) {
    wins += r.won ? 1 : 0;
    rounds += r.rounds;
    seconds += r.seconds;
    for (const auto& [kind, count] : r.cardsBought) {
      bought[kind].first += count;
      // Counts matches, not cards: purchases of 3 and 0 in two matches print a total of 3, 1.50
      // per match and 50.0 %.
      bought[kind].second += count > 0 ? 1 : 0;
    }
  }
  // With no records the divisor is 1, so the means print as 0.
  const double n = matches > 0 ? matches : 1;
  const Interval interval = WinInterval(wins, matches);
  out << "matches              " << matches << "\n";
  out << "win rate             " << Format("%.1f %%", 100.0 * wins / n) << " (95 % interval "
      << Format("%.1f", 100.0 * interval.low) << " to " << Format("%.1f %%", 100.0 * interval.high)
      << ")\n";
  out << "mean rounds          " << Format("%.2f", rounds / n) << "\n";
  out << "mean match length    " << Format("%.2f min", seconds / n / 60.0) << "\n";
  out << "purchases by kind    total  per match  in matches\n";
  for (const auto& [kind, counts] : bought) {
    char line[128];
    std::snprintf(line, sizeof line, "  %-18s %6d  %9.2f  %8.1f %%\n", kind.c_str(), counts.first,
                  counts.first / n, 100.0 * counts.second / n);
    out << line;
  }
}

}  // namespace zor::sim
