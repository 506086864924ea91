#pragma once

#include "app/CommandLine.h"

namespace zor::app {

// The game in its window until the player closes it (or, with options.frames, for that many
// fixed steps). Returns the exit status; throws when the game cannot start.
int RunWindow(const Options& options);

}  // namespace zor::app
