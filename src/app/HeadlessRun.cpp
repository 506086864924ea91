#include "app/HeadlessRun.h"

#include <iostream>
#include <optional>
#include <string>

#include "app/DemoMatch.h"
#include "app/UIDumpOutput.h"
#include "backends/headless/HeadlessPlatform.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/input/InputScript.h"
#include "framework/persistence/SaveFileStore.h"
#include "game/console/GameConsole.h"
#include "game/installers/GameSession.h"

namespace zor::app {

namespace {

constexpr int kBadScript = 2;  // like a wrong argument: nothing has run

}  // namespace

int RunHeadless(const Options& options) {
  installers::GameSession session(options.contentDir, options.seed);
  // Clip lengths only, so sound timers run as long as in a window.
  backends::HeadlessPlatform platform(
      engine::AudioClipLibrary::Load(options.contentDir / "audio").Lengths());
  session.SetScreenSize(platform.ScreenSize());
  session.SetAudioDevice(platform.Audio());
  std::optional<engine::InputScript> script;
  if (options.script) {
    std::string error;
    script = engine::InputScript::Load(*options.script, platform.ScreenSize(), error);
    if (!script) {
      std::cerr << "battalion: " << error << "\n";
      return kBadScript;
    }
    platform.SetInputFeeder([&script, frame = 0](engine::Input& input) mutable {
      script->Feed(frame++, input);
      return true;
    });
  }
  bool demoStarted = !options.demo;
  bool consoleStarted = !options.console;
  for (int frame = 0; frame < options.frames.value_or(0); ++frame) {
    if (!platform.PollEvents(session.Input())) {
      break;
    }
    session.Step();
    if (!demoStarted) demoStarted = StartDemoMatch(session);
    if (!consoleStarted) consoleStarted = gameconsole::StartGameConsole(session);
  }
  const bool dumped = WriteUIDumpIfAsked(options, session);
  // A scripted run that lost progress must not pass for a good one.
  if (const std::string& folder = persistence::SaveFileStore::FailedFolder(); !folder.empty()) {
    std::cerr << "battalion: progress could not be saved to " << folder << "\n";
    return 1;
  }
  return dumped ? 0 : 1;
}

}  // namespace zor::app
