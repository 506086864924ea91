/*
 * Connects the command console to a session: it builds the commands from the installer's services,
 * starts the console on the session's scene with a key check, and returns the commands.
 */
#include "game/console/GameConsole.h"

#include <memory>

#include "engine/input/Input.h"
#include "framework/console/Console.h"
#include "game/console/GameConsoleCommands.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/GameSession.h"

namespace zor::gameconsole {

std::shared_ptr<GameConsoleCommands> StartGameConsole(installers::GameSession& session) {
  const installers::AppInstaller* installer = session.Installer();
  // The commands pick their services once, when constructed, so an empty list counts as not ready.
  if (installer == nullptr || installer->Services().empty()) return nullptr;
  auto commands = std::make_shared<GameConsoleCommands>(installer->Services());
  const engine::Input& input = session.Input();
  const console::ConsoleAssembly game;  // the game marks no static members yet
  // The key check holds the input by reference, so that input must outlive the console's use of
  // it.
  console::Console::Start(session.Scene(), game, [&input] { return input.KeyDown("BackQuote"); },
                          {}, {}, {commands.get()});
  return commands;
}

}  // namespace zor::gameconsole
