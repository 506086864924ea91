#include "app/HeadlessRun.h"

#include "backends/headless/HeadlessPlatform.h"
#include "engine/audio/AudioClipLibrary.h"
#include "game/installers/GameSession.h"

namespace zor::app {

int RunHeadless(const Options& options) {
  installers::GameSession session(options.contentDir, options.seed);
  // Clip lengths only, so sound timers run as long as in a window.
  backends::HeadlessPlatform platform(
      engine::AudioClipLibrary::Load(options.contentDir / "audio").Lengths());
  session.SetScreenSize(platform.ScreenSize());
  for (int frame = 0; frame < options.frames.value_or(0); ++frame) {
    if (!platform.PollEvents(session.Input())) {
      break;
    }
    session.Step();
  }
  return 0;
}

}  // namespace zor::app
