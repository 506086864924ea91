#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/LogicalScreen.h"
#include "engine/render/DrawList.h"

namespace backends {

// The platform without a window or sound: a 1080 x 1920 logical screen, a silent sound device
// that still knows clip lengths, and input fed by whoever drives the run (a script or a bot).
class HeadlessPlatform : public engine::IPlatform {
 public:
  // Called once per frame after Input::BeginFrame to press, move and release the pointer or
  // type keys. Return false to end the run as if the window were closed.
  using InputFeeder = std::function<bool(engine::Input&)>;

  // clipLengths: AudioClipLibrary::Load(contentDir / "audio").Lengths() (parsing only, nothing
  // is synthesised), so sound timers run as long as in a window.
  explicit HeadlessPlatform(std::map<std::string, float, std::less<>> clipLengths = {});

  void SetInputFeeder(InputFeeder feeder) { _feeder = std::move(feeder); }
  // Makes the next PollEvents return false.
  void RequestQuit() { _quit = true; }

  bool PollEvents(engine::Input& input) override;
  glm::vec2 ScreenSize() const override { return _screen.Size(); }
  void Render(const engine::DrawList& frame) override;
  engine::IAudioDevice& Audio() override { return _audio; }
  double RealTime() const override;
  bool PacedByRealTime() const override { return false; }
  bool SaveScreenshot(const std::string& path, std::string& error) override;

  // The last frame handed to Render, for tests that check what would be drawn.
  const engine::DrawList& LastFrame() const { return _lastFrame; }
  int FramesRendered() const { return _framesRendered; }

 private:
  engine::LogicalScreen _screen;
  engine::SilentAudioDevice _audio;
  InputFeeder _feeder;
  bool _quit = false;
  engine::DrawList _lastFrame;
  int _framesRendered = 0;
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace backends
