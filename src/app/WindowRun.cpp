#include "app/WindowRun.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/AskedStarts.h"
#include "app/UIDumpOutput.h"
#include "backends/sdl/SdlPlatform.h"
#include "engine/input/WindowInput.h"
#include "game/installers/FrameLoop.h"
#include "game/installers/GameSession.h"

namespace zor::app {

namespace {

constexpr int kBadArgument = 2;  // nothing has run yet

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
    recorder->Comment(
        "input of a battalion " BATTALION_VERSION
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
  installers::GameSession session(options.contentDir, options.seed,
                                  countsFromGameStart
                                      ? installers::GameSession::FirstScene::GAME
                                      : installers::GameSession::FirstScene::SPLASH);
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
  installers::FrameLoop loop(session, *platform, *input);
  if (options.frames) loop.SetFrameLimit(*options.frames);
  loop.EnableDrawing();
  for (const Options::ScreenshotAt& shot : options.screenshotsAt)
    loop.AddScreenshot(shot.frame, shot.file);
  loop.afterStep = AskedStarts(options, session);
  if (!loop.Run()) {
    std::cerr << "battalion: " << loop.Error() << "\n";
    return 1;
  }
  const int frame = loop.Frame();
  if (engine::InputRecorder* recorder = input->Recorder()) {
    recorder->Comment(std::to_string(frame) + " frames; replay: " + ReplayCommand(options, frame));
  }
  if (const std::optional<int> missed = loop.MissedScreenshot()) {
    std::cerr << "battalion: no screenshot of frame " << *missed << ": the run ended after "
              << frame << " frames\n";
    return 1;
  }
  if (options.screenshot && !platform->SaveScreenshot(options.screenshot->string(), error)) {
    std::cerr << "battalion: cannot write the screenshot: " << error << "\n";
    return 1;
  }
  return WriteUIDumpIfAsked(options, session) ? 0 : 1;
}

}  // namespace zor::app
