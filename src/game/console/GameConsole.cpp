#include "game/console/GameConsole.h"

#include <memory>

#include "engine/input/Input.h"
#include "framework/console/Console.h"
#include "game/console/GameConsoleCommands.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/GameSession.h"

namespace zor::gameconsole {

bool StartGameConsole(installers::GameSession& session) {
  const installers::AppInstaller* installer = session.Installer();
  if (installer == nullptr || installer->Services().empty()) return false;
  // Registered objects live as long as the program.
  static std::unique_ptr<GameConsoleCommands> commands;
  commands = std::make_unique<GameConsoleCommands>(installer->Services());
  const engine::Input& input = session.Input();
  const console::ConsoleAssembly game;  // the game marks no static members yet
  console::Console::Start(session.Scene(), game, [&input] { return input.KeyDown("BackQuote"); }, {}, {}, {commands.get()});
  return true;
}

}  // namespace zor::gameconsole
