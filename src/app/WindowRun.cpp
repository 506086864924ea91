#include "app/WindowRun.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "app/DemoMatch.h"
#include "app/UIDumpOutput.h"
#include "backends/sdl/SdlPlatform.h"
#include "engine/core/StepPacer.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UIRenderer.h"
#include "game/console/GameConsole.h"
#include "game/installers/GameSession.h"

namespace zor::app {

int RunWindow(const Options& options) {
  // Content first: a content fault stops the game the same way with or without a window, so the
  // window's "play without one" advice is only given when the display is what failed.
  installers::GameSession session(options.contentDir, options.seed,
                                  installers::GameSession::FirstScene::SPLASH);
  std::string error;
  backends::SdlPlatformOptions windowOptions;
  windowOptions.contentDir = options.contentDir;
  const std::unique_ptr<backends::SdlPlatform> platform =
      backends::SdlPlatform::Create(windowOptions, error);
  if (!platform) {
    std::cerr << "battalion: cannot open the window: " << error
              << "; run battalion --headless --frames N to play without one\n";
    return 1;
  }
  session.SetAudioDevice(platform->Audio());
  engine::SceneRenderer renderer;
  engine::ui::UIRenderer ui;
  renderer.AddOverlay([&](engine::DrawList& list, glm::vec2) { ui.Draw(session.Scene(), list); });
  engine::DrawList frame;
  engine::StepPacer pacer(engine::Clock::kFixedStep);

  int stepsLeft = options.frames.value_or(-1);
  bool demoStarted = !options.demo;
  bool consoleStarted = !options.console;
  while (stepsLeft != 0) {
    const double frameStart = platform->RealTime();
    const int due = pacer.StepsDue(frameStart);
    // Input is read only when a step will see it, so no press is lost between steps.
    if (due > 0) {
      if (!platform->PollEvents(session.Input())) {
        break;
      }
      session.SetScreenSize(platform->ScreenSize());
    }
    // Esc toggles the pause, losing the focus pauses, and a click on the overlay resumes; that
    // click is spent on resuming, not passed to the game.
    bool resumedByClick = false;
    if (due > 0) {
      const bool escape = session.Input().KeyDown("Escape");
      // A run of a set number of frames would never end if a lost focus paused it.
      const bool focusLost = platform->TakeFocusLost() && !options.frames;
      if (focusLost || (escape && !session.Paused())) {
        session.SetPaused(true);
        platform->Audio().SetMusicPaused(true);
      } else if (session.Paused() && (escape || session.Input().PointerDown())) {
        session.SetPaused(false);
        platform->Audio().SetMusicPaused(false);
        resumedByClick = !escape;
      }
    }
    for (int step = 0; step < due && stepsLeft != 0 && !session.Paused() && !resumedByClick;
         ++step, --stepsLeft) {
      if (step > 0) {
        session.Input().BeginFrame();  // this frame's presses went to its first step
      }
      session.Step();
      if (!demoStarted) demoStarted = StartDemoMatch(session);
      if (!consoleStarted) consoleStarted = gameconsole::StartGameConsole(session);
    }
    renderer.Render(session.Scene(), session.Scene().Context().mainCamera, platform->ScreenSize(),
                    frame);
    platform->Render(frame);
    // Vsync paces the drawing; without it the target frame rate does.
    const double frameBudget = 1.0 / session.Clock().TargetFrameRate();
    const double spent = platform->RealTime() - frameStart;
    if (spent < frameBudget) {
      std::this_thread::sleep_for(std::chrono::duration<double>(frameBudget - spent));
    }
  }
  if (options.screenshot && !platform->SaveScreenshot(options.screenshot->string(), error)) {
    std::cerr << "battalion: cannot write the screenshot: " << error << "\n";
    return 1;
  }
  return WriteUIDumpIfAsked(options, session) ? 0 : 1;
}

}  // namespace zor::app
