#pragma once

#include <memory>

namespace zor::installers {
class GameSession;
}

namespace zor::gameconsole {

class GameConsoleCommands;

// Starts the cheat console over a running session: the back-quote key opens and closes it,
// and the game's commands are registered. The console calls the commands it returns, so the
// caller keeps them as long as the session runs. Null while the session has no services yet
// (try again next frame); the game itself never calls this.
std::shared_ptr<GameConsoleCommands> StartGameConsole(installers::GameSession& session);

}  // namespace zor::gameconsole
