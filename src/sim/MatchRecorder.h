#pragma once

#include <cstdint>
#include <string_view>

#include "sim/MatchRecord.h"

namespace zor::sim {

class MatchView;

// Fills a match record from the game's events as the match runs, and folds the state at every
// wave end and round end into the record's checksum, so any change in behaviour shows.
class MatchRecorder {
 public:
  // Subscribes to the services' events; must live until the session stops stepping.
  MatchRecorder(MatchView& view, MatchRecord& record);
  MatchRecorder(const MatchRecorder&) = delete;
  MatchRecorder& operator=(const MatchRecorder&) = delete;

  [[nodiscard]] bool Ended() const { return _ended; }

 private:
  void HandleWaveEnded();
  void HandleRoundEnded(bool youWon);
  void HandleFightEnded(bool youWon);
  void Fold(std::uint64_t value);
  void Fold(std::string_view text);
  void Fold(float value);

  MatchView& _view;
  MatchRecord& _record;
  bool _started = false;  // from the first wave: the start balance is no income
  bool _ended = false;
  int _balance = 0;
  std::uint64_t _hash = 14695981039346656037ull;  // FNV-1a offset basis
};

}  // namespace zor::sim
