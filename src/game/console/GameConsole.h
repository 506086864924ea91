#pragma once

namespace zor::installers {
class GameSession;
}

namespace zor::gameconsole {

// Starts the cheat console over a running session: the back-quote key opens and closes it,
// and the game's commands are registered. False while the session has no services yet (try
// again next frame); the game itself never calls this.
bool StartGameConsole(installers::GameSession& session);

}  // namespace zor::gameconsole
