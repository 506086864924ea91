#pragma once

#include <functional>

namespace zor::installers {
class GameSession;
}

namespace zor::app {

struct Options;

// What the command line asks a run to start once the game can take it: the demo match
// (--demo) and the cheat console (--console). Made for FrameLoop::afterStep: each is tried
// after every step until it has started. The session outlives it.
std::function<void()> AskedStarts(const Options& options, installers::GameSession& session);

}  // namespace zor::app
