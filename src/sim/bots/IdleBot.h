#pragma once

#include "sim/Bot.h"

namespace zor::sim {

// Never buys: the army the game gives for free against the enemy it makes.
class IdleBot : public Bot {
 public:
  void Think(MatchView& /*view*/, Gestures& /*gestures*/) override {}
};

}  // namespace zor::sim
