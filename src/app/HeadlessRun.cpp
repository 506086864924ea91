#include "app/HeadlessRun.h"

#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "app/AskedStarts.h"
#include "app/UIDumpOutput.h"
#include "backends/headless/HeadlessPlatform.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptInput.h"
#include "framework/persistence/SaveFileStore.h"
#include "game/installers/FrameLoop.h"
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
  }
  engine::ScriptInput input(std::move(script));
  installers::FrameLoop loop(session, platform, input);
  loop.SetFrameLimit(options.frames.value_or(0));
  loop.afterStep = AskedStarts(options, session);
  loop.Run();
  const bool dumped = WriteUIDumpIfAsked(options, session);
  // A scripted run that lost progress must not pass for a good one.
  if (const std::string& folder = persistence::SaveFileStore::FailedFolder(); !folder.empty()) {
    std::cerr << "battalion: progress could not be saved to " << folder << "\n";
    return 1;
  }
  return dumped ? 0 : 1;
}

}  // namespace zor::app
