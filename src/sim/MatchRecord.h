#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zor::sim {

// What one simulated match produced: one JSON line of `simulate`'s output. The first four
// fields name the run the match belongs to, so shards of one run can be merged and shards of
// different runs are told apart.
struct MatchRecord {
  struct RoundPower {
    double you = 0.0;
    double enemy = 0.0;
  };

  int match = 0;  // index in the run, from 0
  int matches = 0;
  std::uint64_t runSeed = 0;
  std::string bot;
  std::uint64_t seed = 0;  // the game's seed for this match
  int level = 0;           // index of the level played
  bool won = false;
  int rounds = 0;
  int yourHearts = 0;
  int enemyHearts = 0;
  int tokensEarned = 0;
  int tokensSpent = 0;
  std::map<std::string, int> cardsBought;  // building kind id, or "unit"
  int merges = 0;
  std::vector<int> unitsPerFight;
  std::vector<RoundPower> powerPerRound;
  double seconds = 0.0;  // simulated time from the start button to the end of the match
  std::uint64_t checksum = 0;

  // One line of JSON without the line break.
  [[nodiscard]] std::string ToJsonLine() const;
  // Null with the fault in `error` when the line is not a record.
  [[nodiscard]] static std::optional<MatchRecord> FromJsonLine(const std::string& line,
                                                               std::string& error);
};

}  // namespace zor::sim
