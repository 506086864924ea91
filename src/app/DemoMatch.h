#pragma once

namespace zor::installers {
class GameSession;
}

namespace zor::app {

// Starts a match in a session whose installer has started (after its first step), so the
// board can be watched in motion. False when the scene has no unit service.
bool StartDemoMatch(installers::GameSession& session);

}  // namespace zor::app
