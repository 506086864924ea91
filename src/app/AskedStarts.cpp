#include "app/AskedStarts.h"

#include <memory>

#include "app/CommandLine.h"
#include "app/DemoMatch.h"
#include "game/console/GameConsole.h"

namespace zor::app {

std::function<void()> AskedStarts(const Options& options, installers::GameSession& session) {
  return [&session, demoStarted = !options.demo, wantsConsole = options.console,
          // The console's commands live as long as the run, which calls them.
          console = std::shared_ptr<gameconsole::GameConsoleCommands>()]() mutable {
    if (!demoStarted) demoStarted = StartDemoMatch(session);
    if (wantsConsole && console == nullptr) console = gameconsole::StartGameConsole(session);
  };
}

}  // namespace zor::app
