#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sim/BotTable.h"
#include "sim/MatchProcesses.h"
#include "sim/MatchRecord.h"

namespace zor::sim {
namespace {

std::vector<MatchSetup> Run(int matches) {
  std::vector<MatchSetup> setups;
  for (int match = 0; match < matches; ++match) {
    setups.push_back({BATTALION_CONTENT_DIR, BotTable::Find("greedy"), 1, match, matches});
  }
  return setups;
}

// Plays the setups, `jobs` at a time, as `simulate` does (a process per match, its start-up
// included); returns the simulated seconds played.
double Play(const std::vector<MatchSetup>& setups, int jobs, benchmark::State& state) {
  double seconds = 0.0;
  std::string error;
  const bool ok = MatchProcesses::Run(
      setups, jobs,
      [&](std::size_t, const std::string& line) {
        std::string fault;
        if (const auto record = MatchRecord::FromJsonLine(line, fault)) seconds += record->seconds;
      },
      error);
  if (!ok) state.SkipWithError(error.c_str());
  return seconds;
}

// One typical match of the greedy bot (the first of seed 1, on the first board) on one core.
void BM_GreedyMatch(benchmark::State& state) {
  const std::vector<MatchSetup> setups = Run(1);
  double simulated = 0.0;
  for (auto _ : state) simulated += Play(setups, 1, state);
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GreedyMatch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// Sixteen greedy matches with --jobs J: matches per wall second.
void BM_SimulateJobs(benchmark::State& state) {
  const std::vector<MatchSetup> setups = Run(16);
  double simulated = 0.0;
  for (auto _ : state) simulated += Play(setups, static_cast<int>(state.range(0)), state);
  state.counters["matches_per_s"] = benchmark::Counter(
      static_cast<double>(setups.size()) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateJobs)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace zor::sim
