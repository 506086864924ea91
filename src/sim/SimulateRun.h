#pragma once

#include "sim/SimulateOptions.h"

namespace zor::sim {

// Exit statuses of the two commands.
constexpr int kSimulateOk = 0;
constexpr int kSimulateFailed = 1;    // a match failed, or shards that do not fit together
constexpr int kSimulateBadUsage = 2;  // a wrong argument or an output that cannot be written

// `battalion simulate`: plays the run's matches, writes one JSON line per match in match order
// to --out or standard output and the summary to standard error. With --out nothing is
// written unless every match finished.
int RunSimulate(const SimulateOptions& options);

// `battalion simulate-merge FILE... [--out FILE]`: the shards' lines in match order and the
// summary, as one run of all the matches would give them.
int RunSimulateMerge(const MergeOptions& options);

}  // namespace zor::sim
