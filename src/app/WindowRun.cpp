#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/DemoMatch.h"
#include "app/UIDumpOutput.h"
#include "backends/sdl/SdlPlatform.h"
#include "engine/core/StepPacer.h"
#include "engine/input/WindowInput.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UIRenderer.h"
#include "game/console/GameConsole.h"
#include "game/installers/GameSession.h"

namespace zor::app {

namespace {

constexpr int kBadArgument = 2;  // nothing has run yet

bool Has(const std::vector<engine::InputEvent>& events, engine::InputEvent::Action action,
         std::string_view text = {}) {
  return std::any_of(events.begin(), events.end(),
                     [&](const engine::InputEvent& e) { return e.action == action && e.text == text; });
}

// The command that plays a record again, headless.
std::string ReplayCommand(const Options& options, int frames) {
  std::string command = "battalion --headless --frames " + std::to_string(frames) + " --seed " +
                        std::to_string(options.seed);
  if (options.demo) command += " --demo";
  if (options.console) command += " --console";
  return command + " --script " + options.record->string();
}

// The script to play and the record to write, or nothing with the fault in `error`.
std::optional<engine::WindowInput> OpenInput(const Options& options, std::string& error) {
  std::optional<engine::InputScript> script;
  if (options.script) {
    script = engine::InputScript::Load(*options.script, engine::WindowInput::kScriptScreen, error);
    if (!script) return std::nullopt;
  }
  std::unique_ptr<engine::InputRecorder> recorder;
  if (options.record) {
    recorder = engine::InputRecorder::Open(*options.record, error);
    if (!recorder) {
      error = "--record " + error;
      return std::nullopt;
    }
    recorder->Comment("input of a battalion " BATTALION_VERSION
                      " window run, frames counted from the game's start; replay it on the save data "
                      "the run started with");
  }
  return std::optional<engine::WindowInput>(std::in_place, std::move(script), std::move(recorder));
}

}  // namespace

int RunWindow(const Options& options) {
  std::string error;
  std::optional<engine::WindowInput> input = OpenInput(options, error);
  if (!input) {
    std::cerr << "battalion: " << error << "\n";
    return kBadArgument;
  }
  // Content next: a content fault stops the game the same way with or without a window, so the
  // window's "play without one" advice is only given when the display is what failed. Scripts
  // and records count frames from the game's start, as a headless run does.
  const bool countsFromGameStart = options.script || options.record;
  installers::GameSession session(
      options.contentDir, options.seed,
      countsFromGameStart ? installers::GameSession::FirstScene::GAME : installers::GameSession::FirstScene::SPLASH);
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
  engine::DrawList drawn;
  engine::StepPacer pacer(engine::Clock::kFixedStep);

  int frame = 0;  // steps run
  auto nextShot = options.screenshotsAt.begin();
  std::vector<engine::InputEvent> polled;
  bool demoStarted = !options.demo;
  bool consoleStarted = !options.console;
  while (!options.frames || frame < *options.frames) {
    const double frameStart = platform->RealTime();
    int due = pacer.StepsDue(frameStart);
    if (options.frames) due = std::min(due, *options.frames - frame);
    // Stop at a screenshot's frame so that frame is drawn.
    if (nextShot != options.screenshotsAt.end()) due = std::min(due, nextShot->frame - frame);
    polled.clear();
    // Input is read only when a step will see it, so no press is lost between steps.
    if (due > 0) {
      if (!platform->PollEvents(polled)) {
        break;
      }
      session.SetScreenSize(platform->ScreenSize());
    }
    // Esc toggles the pause, losing the focus pauses, and a click on the overlay resumes; that
    // click is spent on resuming, not passed to the game. A script plays on regardless.
    bool resumedByClick = false;
    if (due > 0 && !input->Scripted()) {
      const bool escape = Has(polled, engine::InputEvent::Action::Key, "Escape");
      // A run of a set number of frames would never end if a lost focus paused it.
      const bool focusLost = platform->TakeFocusLost() && !options.frames;
      if (focusLost || (escape && !session.Paused())) {
        session.SetPaused(true);
        platform->Audio().SetMusicPaused(true);
      } else if (session.Paused() && (escape || Has(polled, engine::InputEvent::Action::Down))) {
        session.SetPaused(false);
        platform->Audio().SetMusicPaused(false);
        resumedByClick = !escape;
      }
    }
    const bool steps = due > 0 && !session.Paused() && !resumedByClick;
    if (!steps) input->Withhold(polled);
    for (int step = 0; steps && step < due; ++step) {
      // This frame's events go to its first step.
      input->FeedStep(frame, step == 0 ? polled : std::vector<engine::InputEvent>{}, platform->ScreenSize(),
                      session.Input());
      session.Step();
      ++frame;
      if (!demoStarted) demoStarted = StartDemoMatch(session);
      if (!consoleStarted) consoleStarted = gameconsole::StartGameConsole(session);
    }
    renderer.Render(session.Scene(), session.Scene().Context().mainCamera, platform->ScreenSize(),
                    drawn);
    platform->Render(drawn);
    for (; nextShot != options.screenshotsAt.end() && nextShot->frame == frame; ++nextShot) {
      if (!platform->SaveScreenshot(nextShot->file.string(), error)) {
        std::cerr << "battalion: cannot write the screenshot of frame " << frame << ": " << error << "\n";
        return 1;
      }
    }
    // Vsync paces the drawing; without it the target frame rate does.
    const double frameBudget = 1.0 / session.Clock().TargetFrameRate();
    const double spent = platform->RealTime() - frameStart;
    if (spent < frameBudget) {
      std::this_thread::sleep_for(std::chrono::duration<double>(frameBudget - spent));
    }
  }
  if (engine::InputRecorder* recorder = input->Recorder()) {
    recorder->Comment(std::to_string(frame) + " frames; replay: " + ReplayCommand(options, frame));
  }
  if (nextShot != options.screenshotsAt.end()) {
    std::cerr << "battalion: no screenshot of frame " << nextShot->frame << ": the run ended after " << frame
              << " frames\n";
    return 1;
  }
  if (options.screenshot && !platform->SaveScreenshot(options.screenshot->string(), error)) {
    std::cerr << "battalion: cannot write the screenshot: " << error << "\n";
    return 1;
  }
  return WriteUIDumpIfAsked(options, session) ? 0 : 1;
}

}  // namespace zor::app
