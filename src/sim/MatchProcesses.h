#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sim/MatchPlayer.h"

namespace zor::sim {

// Plays matches in child processes, each match in a process of its own forked from a game
// loaded once here and never stepped (the game keeps static state, one session per process),
// at most `jobs` at a time. Hands each match's JSON
// line to `done` in the order of `setups`, whatever order they finish in, so the output is the
// same for any number of jobs.
class MatchProcesses {
 public:
  // done(index into setups, JSON line); every setup names the same content. Returns false with
  // the first failure in `error` (content that does not load, a match that threw, a child
  // that died); the remaining children are waited for.
  static bool Run(const std::vector<MatchSetup>& setups, int jobs,
                  const std::function<void(std::size_t, const std::string&)>& done,
                  std::string& error);
};

}  // namespace zor::sim
