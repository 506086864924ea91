#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>
#include <string>

#include "sim/BotTable.h"
#include "sim/MatchPlayer.h"

namespace zor::sim {
namespace {

namespace fs = std::filesystem;

// The game's content with `_unitsPerWave` raised, so both armies are that big in every fight.
class BigArmyContent {
 public:
  explicit BigArmyContent(int unitsPerWave)
      : _folder(fs::temp_directory_path() /
                ("battalion-bench-content-" + std::to_string(::getpid()))) {
    fs::remove_all(_folder);
    fs::copy(BATTALION_CONTENT_DIR, _folder, fs::copy_options::recursive);
    const fs::path settings = _folder / "settings" / "UnitServiceSettings.json";
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::ifstream(settings));
    json["_unitsPerWave"] = unitsPerWave;
    std::ofstream(settings) << json.dump(2);
  }
  BigArmyContent(const BigArmyContent&) = delete;
  BigArmyContent& operator=(const BigArmyContent&) = delete;
  ~BigArmyContent() { fs::remove_all(_folder); }

  [[nodiscard]] const fs::path& Folder() const { return _folder; }

 private:
  fs::path _folder;
};

struct MatchTimes {
  double simulatedSeconds = 0.0;
  double wallSeconds = 0.0;
  double unitsPerFight = 0.0;  // the player's side, on average
};

// Each match plays in a child process, so nothing carries over from one to the next.
MatchTimes PlayInAChild(const MatchSetup& setup) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    MatchTimes times;
    try {
      const auto start = std::chrono::steady_clock::now();
      MatchPlayer player(setup.contentDir);
      const MatchRecord record = player.Play(setup);
      times.wallSeconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      times.simulatedSeconds = record.seconds;
      if (!record.unitsPerFight.empty()) {
        times.unitsPerFight =
            std::accumulate(record.unitsPerFight.begin(), record.unitsPerFight.end(), 0.0) /
            static_cast<double>(record.unitsPerFight.size());
      }
    } catch (const std::exception&) {
      times = {};
    }
    const bool written =
        ::write(pipeEnds[1], &times, sizeof times) == static_cast<ssize_t>(sizeof times);
    ::_exit(written ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  MatchTimes times;
  const bool read = ::read(pipeEnds[0], &times, sizeof times) == static_cast<ssize_t>(sizeof times);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!read || times.wallSeconds <= 0.0) throw std::runtime_error("the match did not finish");
  return times;
}

// One whole match through the real game, headless on one core, played by the idle bot with
// `_unitsPerWave` set to the argument: `xRealTime` is simulated seconds per second of wall time
// (the content's loading included).
void BM_HeadlessMatch(benchmark::State& state) {
  const BigArmyContent content(static_cast<int>(state.range(0)));
  const MatchSetup setup{content.Folder(), BotTable::Find("idle"), 7, 0, 1};
  MatchTimes total;
  for (auto _ : state) {
    const MatchTimes times = PlayInAChild(setup);
    total.simulatedSeconds += times.simulatedSeconds;
    total.wallSeconds += times.wallSeconds;
    total.unitsPerFight += times.unitsPerFight;
    state.SetIterationTime(times.wallSeconds);
  }
  state.counters["xRealTime"] = total.simulatedSeconds / total.wallSeconds;
  state.counters["unitsPerFight"] = total.unitsPerFight / static_cast<double>(state.iterations());
  state.counters["simulated_s"] = total.simulatedSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessMatch)
    ->Arg(5)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zor::sim
