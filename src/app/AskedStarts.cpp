#include "app/AskedStarts.h"

#include "app/CommandLine.h"
#include "app/DemoMatch.h"
#include "game/console/GameConsole.h"

namespace zor::app {

std::function<void()> AskedStarts(const Options& options, installers::GameSession& session) {
  return [&session, demoStarted = !options.demo, consoleStarted = !options.console]() mutable {
    if (!demoStarted) demoStarted = StartDemoMatch(session);
    if (!consoleStarted) consoleStarted = gameconsole::StartGameConsole(session);
  };
}

}  // namespace zor::app
