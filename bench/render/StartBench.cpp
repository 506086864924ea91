// Start to the first frame in the window: the window and its renderer, the content, the game
// session, one step and one drawn frame. Needs a display (xvfb-run); skipped without one.
#include <benchmark/benchmark.h>

#ifdef BATTALION_HAS_SDL
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "backends/sdl/SdlPlatform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UIRenderer.h"
#include "support/DrawnGame.h"

namespace zor::testing {
namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY: run under xvfb-run");
    return;
  }
  const ArmyFolder folder(5);  // the game's own content, and a data folder of its own
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    backends::SdlPlatformOptions options;
    options.contentDir = folder.Content();
    std::unique_ptr<backends::SdlPlatform> platform = backends::SdlPlatform::Create(options, error);
    if (!platform) {
      state.SkipWithError(error.c_str());
      return;
    }
    {
      ResetProcessStateForTests();
      installers::GameSession session(folder.Content(), 1,
                                      installers::GameSession::FirstScene::SPLASH);
      session.SetAudioDevice(platform->Audio());
      engine::SceneRenderer renderer;
      engine::ui::UIRenderer ui;
      renderer.AddOverlay(
          [&](engine::DrawList& list, glm::vec2) { ui.Draw(session.Scene(), list); });
      engine::DrawList frame;
      platform->PollEvents(session.Input());
      session.SetScreenSize(platform->ScreenSize());
      session.Step();
      renderer.Render(session.Scene(), session.Scene().Context().mainCamera, platform->ScreenSize(),
                      frame);
      platform->Render(frame);
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    ResetProcessStateForTests();
  }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace zor::testing
#endif
