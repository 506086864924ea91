#pragma once

namespace zor::installers {
class GameSession;
}

namespace zor::app {

// Starts a match in a session whose installer has started (after its first step), so the
// board can be watched in motion. It goes through matchmaking as the start button does.
// False when the scene has no HUD service.
bool StartDemoMatch(installers::GameSession& session);

}  // namespace zor::app
