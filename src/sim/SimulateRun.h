#pragma once

#include <span>
#include <string_view>
#include <filesystem>

namespace zor::sim {

// Exit statuses of the two commands.
constexpr int kSimulateOk = 0;
constexpr int kSimulateFailed = 1;     // a match failed, or shards that do not fit together
constexpr int kSimulateBadUsage = 2;   // a wrong argument: nothing was played or written

// `battalion simulate ...` (args after "simulate"): plays the run's matches, writes one JSON
// line per match in match order to --out or standard output and the summary to standard
// error. With --out nothing is written unless every match finished.
int RunSimulate(std::span<const std::string_view> args, const std::filesystem::path& contentDir);

// `battalion simulate-merge FILE... [--out FILE]`: the shards' lines in match order and the
// summary, as one run of all the matches would give them.
int RunSimulateMerge(std::span<const std::string_view> args);

}  // namespace zor::sim
