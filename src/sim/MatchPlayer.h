#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "game/installers/GameSession.h"
#include "sim/MatchRecord.h"
#include "sim/ScratchDataFolder.h"

namespace zor::sim {

struct BotEntry;

// One match of a run: which it is and who plays it.
struct MatchSetup {
  std::filesystem::path contentDir;
  const BotEntry* bot = nullptr;
  std::uint64_t runSeed = 0;
  int match = 0;
  int matches = 1;
};

// The game, loaded and ready for its first frame, and the match it then plays. Building it
// loads the content and the scene once; the runner builds one and forks a copy per match, so
// each match starts from the same untouched game without loading it again. The game keeps
// static state: one player per process, and Play once.
class MatchPlayer {
 public:
  // A match's frame limit: half a simulated hour; a match that long is stuck.
  static constexpr int kMaxFrames = 60 * 60 * 30;

  // The game's seed of match `match` of a run: spread from the run's seed, so every match
  // differs and a shard plays the same match as the whole run.
  [[nodiscard]] static std::uint64_t MatchSeed(std::uint64_t runSeed, int match);

  // Throws std::runtime_error when the content cannot be loaded.
  explicit MatchPlayer(const std::filesystem::path& contentDir);

  // Plays the whole match through the real game, headless, from a fresh profile in its own
  // temporary data folder that has finished `match` matches (so a run cycles through the
  // levels), and removes the folder afterwards. Throws std::runtime_error when the game does
  // not start or the match does not end within kMaxFrames.
  [[nodiscard]] MatchRecord Play(const MatchSetup& setup);

 private:
  ScratchDataFolder
      _loadingData;  // nothing is saved while loading, but never in the player's folder
  installers::GameSession _session;
  backends::HeadlessPlatform _platform;
};

}  // namespace zor::sim
