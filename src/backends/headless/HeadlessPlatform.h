#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/LogicalScreen.h"
#include "engine/render/DrawList.h"

namespace backends {

// The platform without a window or sound: a 1080 x 1920 logical screen and a silent sound
// device that still knows clip lengths. No player polls anything: a script or a bot feeds the
// steps (engine::IStepInput).
class HeadlessPlatform : public engine::IPlatform {
 public:
  // clipLengths: AudioClipLibrary::Load(contentDir / "audio").Lengths() (parsing only, nothing
  // is synthesised), so sound timers run as long as in a window.
  explicit HeadlessPlatform(std::map<std::string, float, std::less<>> clipLengths = {});

  // Makes the next PollEvents return false.
  void RequestQuit() { _quit = true; }

  using engine::IPlatform::PollEvents;
  bool PollEvents(std::vector<engine::InputEvent>& /*events*/) override { return !_quit; }
  bool TakeFocusLost() override { return false; }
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
  bool _quit = false;
  engine::DrawList _lastFrame;
  int _framesRendered = 0;
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace backends
