#pragma once

#include "app/CommandLine.h"

namespace zor::app {

// The whole game without a window: one fixed step per frame, as fast as it goes, for
// options.frames frames. Returns the exit status; throws when the game cannot start.
int RunHeadless(const Options& options);

}  // namespace zor::app
