#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "sim/MatchRecord.h"

namespace zor::sim {

struct BotEntry;

// One match of a run: which it is and who plays it.
struct MatchSpec {
  std::filesystem::path contentDir;
  const BotEntry* bot = nullptr;
  std::uint64_t runSeed = 0;
  int match = 0;
  int matches = 1;
};

class MatchPlayer {
 public:
  // A match's frame limit: half a simulated hour; a match that long is stuck.
  static constexpr int kMaxFrames = 60 * 60 * 30;

  // The game's seed of match `match` of a run: spread from the run's seed, so every match
  // differs and a shard plays the same match as the whole run.
  [[nodiscard]] static std::uint64_t MatchSeed(std::uint64_t runSeed, int match);

  // Plays the whole match through the real game, headless, from a fresh profile in its own
  // temporary data folder that has finished `match` matches (so the run cycles through the
  // levels), and removes the folder afterwards. The game keeps static state: one match per
  // process (the runner forks one process per match). Throws std::runtime_error when the game
  // cannot start or the match does not end within kMaxFrames.
  [[nodiscard]] static MatchRecord Play(const MatchSpec& spec);
};

}  // namespace zor::sim
