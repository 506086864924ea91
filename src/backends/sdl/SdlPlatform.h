#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/LogicalScreen.h"
#include "engine/render/DrawList.h"

namespace backends {

class SdlAudioDevice;
class SdlDrawListRenderer;
class SdlFonts;
class SdlSpriteTextures;
class SdlTextCache;

struct SdlPlatformOptions {
  std::filesystem::path contentDir;  // its sprites/ and audio/ are loaded at start
  int windowWidth = 540;
  int windowHeight = 960;
  bool vsync = true;
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// The game's window: "Bumper Battalion", resizable, high-DPI, F11 toggles full screen,
// closing it quits. Mouse and touch drive the one pointer; SDL's mouse events made from
// touches are ignored so a tap counts once. Sound through SDL2_mixer, silent when there is no
// sound device. One per process at a time.
class SdlPlatform : public engine::IPlatform {
 public:
  // nullptr with a one-line `error` when there is no display, the font is missing or a sprite
  // or sound file is broken.
  static std::unique_ptr<SdlPlatform> Create(const SdlPlatformOptions& options, std::string& error);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  using engine::IPlatform::PollEvents;
  bool PollEvents(std::vector<engine::InputEvent>& events) override;
  bool TakeFocusLost() override { return std::exchange(_focusLost, false); }
  glm::vec2 ScreenSize() const override { return _drawScreen.Size(); }
  void Render(const engine::DrawList& frame) override;
  engine::IAudioDevice& Audio() override;
  double RealTime() const override;
  bool PacedByRealTime() const override { return true; }
  bool SaveScreenshot(const std::string& path, std::string& error) override;

  // Why the sound is silent, or empty when it plays.
  const std::string& AudioProblem() const { return _audioProblem; }
  SDL_Window* Window() const { return _window; }
  void ToggleFullScreen();

 private:
  SdlPlatform() = default;
  void UpdateScreens();
  // The game's screen centred in the window, black bars around it.
  void DrawLetterboxed(const engine::DrawList& frame);
  void HandleEvent(const SDL_Event& event, std::vector<engine::InputEvent>& events);

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  bool _ttfStarted = false;
  std::unique_ptr<SdlFonts> _fonts;
  std::unique_ptr<SdlSpriteTextures> _sprites;
  std::unique_ptr<SdlTextCache> _texts;
  std::unique_ptr<SdlDrawListRenderer> _drawer;
  std::unique_ptr<SdlAudioDevice> _audio;
  engine::SilentAudioDevice _silentAudio;
  std::string _audioProblem;
  engine::LogicalScreen _drawScreen;   // renderer output pixels
  engine::LogicalScreen _eventScreen;  // window coordinates of mouse events
  std::optional<SDL_FingerID> _primaryFinger;
  bool _quit = false;
  bool _focusLost = false;
  engine::DrawList _lastFrame;
  bool _hasFrame = false;
};

}  // namespace backends
