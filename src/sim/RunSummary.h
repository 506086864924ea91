#pragma once

#include <ostream>
#include <vector>

#include "sim/MatchRecord.h"

namespace zor::sim {

// The table printed after a run or a merge: win rate with its 95 % interval, mean rounds, mean
// match length, purchases by kind.
class RunSummary {
 public:
  // The Wilson score interval of `wins` out of `matches` at 95 %, as fractions.
  struct Interval {
    double low;
    double high;
  };
  [[nodiscard]] static Interval WinInterval(int wins, int matches);

  static void Print(const std::vector<MatchRecord>& records, std::ostream& out);
};

}  // namespace zor::sim
