/*
 * Opens the window and connects SDL to the engine's platform interface. Create loads the content,
 * then builds window, renderer, fonts, sprites, texts and drawer in the order they depend on one
 * another, and the destructor takes them down in reverse. Each PollEvents call turns SDL's queue
 * into engine events in game coordinates; Render draws a frame between black bars, presents it and
 * keeps a copy for screenshots. Two logical screens are kept in step with the window: one for
 * drawing in output pixels, one for events in window units.
 */
#include "backends/sdl/SdlPlatform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <glm/common.hpp>
#include <utility>

#include "backends/sdl/SdlAudioDevice.h"
#include "backends/sdl/SdlDrawListRenderer.h"
#include "backends/sdl/SdlFonts.h"
#include "backends/sdl/SdlKeyNames.h"
#include "backends/sdl/SdlSpriteTextures.h"
#include "backends/sdl/SdlTextCache.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/content/ContentError.h"
#include "engine/input/Input.h"
#include "engine/sprites/SpriteLibrary.h"

namespace backends {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlPlatformOptions& options,
                                                 std::string& error) {
  engine::SpriteLibrary sprites;
  engine::AudioClipLibrary clips;
  try {
    sprites = engine::SpriteLibrary::Load(options.contentDir / "sprites");
    clips = engine::AudioClipLibrary::Load(options.contentDir / "audio");
  } catch (const engine::ContentError& e) {
    error = e.what();
    return nullptr;
  }

  // A driver chosen by the user skips the display check, since it may need neither variable.
  const char* chosenDriver = std::getenv("SDL_VIDEODRIVER");
  if (chosenDriver == nullptr && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr) {
    error = "no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse click is not also a touch
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return nullptr;
  }
  // From here on an early return destroys the platform, and its destructor releases whatever has
  // been made so far.
  std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
  // When no display answers, SDL falls back to drawing into memory: nobody would see the game.
  const std::string driver = SDL_GetCurrentVideoDriver();
  // A driver that draws into memory is accepted only when SDL_VIDEODRIVER names exactly that one,
  // as an automated run might: "dummy" passes if asked for and is refused as a fallback.
  if ((driver == "offscreen" || driver == "dummy") &&
      (chosenDriver == nullptr || driver != chosenDriver)) {
    error = "no display available (the display in DISPLAY or WAYLAND_DISPLAY does not answer)";
    return nullptr;
  }
  platform->_window = SDL_CreateWindow(
      "Bumper Battalion", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
      options.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (platform->_window == nullptr) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return nullptr;
  }
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  platform->_renderer = SDL_CreateRenderer(platform->_window, -1, flags);
  // Second try without flags, so a machine with no accelerated renderer can use whatever SDL
  // offers, though without the vsync request.
  if (platform->_renderer == nullptr)
    platform->_renderer = SDL_CreateRenderer(platform->_window, -1, 0);
  if (platform->_renderer == nullptr) {
    error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font renderer (") + TTF_GetError() + ")";
    return nullptr;
  }
  platform->_ttfStarted = true;
  platform->_fonts = std::make_unique<SdlFonts>(options.fontPath);
  // Opens one size now, so that a bad font file stops the start instead of showing up as missing
  // text later.
  if (platform->_fonts->Get(32) == nullptr) {
    error = "font " + options.fontPath + " cannot be opened (" + TTF_GetError() + ")";
    return nullptr;
  }
  // Must precede the sprites, which take their painting scale from _drawScreen.
  platform->UpdateScreens();
  // Sprites are painted at the size a full-height window needs, then scaled down smoothly.
  platform->_sprites = std::make_unique<SdlSpriteTextures>(
      platform->_renderer, std::move(sprites), *platform->_fonts,
      std::max(1.0f, platform->_drawScreen.Scale()));
  platform->_texts = std::make_unique<SdlTextCache>(platform->_renderer, *platform->_fonts);
  platform->_drawer = std::make_unique<SdlDrawListRenderer>(platform->_renderer,
                                                            *platform->_sprites, *platform->_texts);

  platform->_audio = SdlAudioDevice::Open(clips, platform->_audioProblem);
  // Lack of sound does not stop the game: the reason stays in _audioProblem, and the silent device
  // still knows the clip lengths.
  if (!platform->_audio) platform->_silentAudio = engine::SilentAudioDevice(clips.Lengths());
  // Needed for SDL_TEXTINPUT events, which carry typed characters as opposed to keys.
  SDL_StartTextInput();
  return platform;
}

SdlPlatform::~SdlPlatform() {
  // The order matters: the drawer refers to the texts and sprites, their textures belong to the
  // renderer, and fonts must be closed before TTF_Quit. The null checks cover a platform that
  // Create gave up halfway.
  _audio.reset();
  _drawer.reset();
  _texts.reset();
  _sprites.reset();
  _fonts.reset();
  if (_ttfStarted) TTF_Quit();
  if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
  if (_window != nullptr) SDL_DestroyWindow(_window);
  SDL_Quit();
}

engine::IAudioDevice& SdlPlatform::Audio() {
  if (_audio) return *_audio;
  return _silentAudio;
}

double SdlPlatform::RealTime() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::UpdateScreens() {
  int outputWidth = 0, outputHeight = 0, windowWidth = 0, windowHeight = 0;
  SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
  SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
  // The two sizes differ on high-density displays: a 540 x 960 window may have a 1080 x 1920
  // output, while mouse positions still arrive in the 540 x 960 units.
  _drawScreen = engine::LogicalScreen(outputWidth, outputHeight);
  _eventScreen = engine::LogicalScreen(windowWidth, windowHeight);
}

void SdlPlatform::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Updated at once, so a frame drawn before the size event arrives already fits.
  UpdateScreens();
}

bool SdlPlatform::PollEvents(std::vector<engine::InputEvent>& events) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, events);
  // Once a quit has been seen, this and every later call returns false.
  return !_quit;
}

void SdlPlatform::HandleEvent(const SDL_Event& event, std::vector<engine::InputEvent>& events) {
  using Action = engine::InputEvent::Action;
  const auto pointer = [&](Action action, glm::vec2 point) {
    events.push_back({action, point, {}});
  };
  const auto mousePoint = [&](int x, int y) {
    return _eventScreen.WindowToGame({static_cast<float>(x), static_cast<float>(y)});
  };
  // Touch positions are 0..1 across the window.
  const auto fingerPoint = [&](float x, float y) {
    // Scaled to window units first, so fingers and mouse share one conversion: x 0.5 in a window
    // 540 wide becomes 270.
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return _eventScreen.WindowToGame(
        {x * static_cast<float>(width), y * static_cast<float>(height)});
  };
  switch (event.type) {
    case SDL_QUIT:
      _quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreens();
      // Only noted here; it adds nothing to the event list.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _focusLost = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes up from touches are dropped, because the finger cases below
      // already report them.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        pointer(Action::Down, mousePoint(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        pointer(Action::Up, mousePoint(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        pointer(Action::Move, mousePoint(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
      // The first finger down owns the pointer until it lifts. Others are ignored meanwhile, so
      // the game sees one Down, its Moves and one Up.
      if (!_primaryFinger) {
        _primaryFinger = event.tfinger.fingerId;
        pointer(Action::Down, fingerPoint(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (_primaryFinger == event.tfinger.fingerId)
        pointer(Action::Move, fingerPoint(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (_primaryFinger == event.tfinger.fingerId) {
        _primaryFinger.reset();
        pointer(Action::Up, fingerPoint(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F11) {
        // Holding F11 sends repeats, which would flip the window back and forth.
        if (event.key.repeat == 0) ToggleFullScreen();
      }
      // F11 comes through here too, and held keys send a Key event per repeat. Typing "a" gives
      // both a Key "A" and a Text "a".
      if (const std::string_view name = SdlKeyName(event.key.keysym.sym); !name.empty()) {
        events.push_back({Action::Key, {}, std::string(name)});
      }
      break;
    case SDL_TEXTINPUT:
      events.push_back({Action::Text, {}, event.text.text});
      break;
    default:
      break;
  }
}

void SdlPlatform::DrawLetterboxed(const engine::DrawList& frame) {
  SDL_RenderSetViewport(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);  // the bars
  const glm::vec2 offset = _drawScreen.Offset();
  // Rounded up so that a part pixel is covered by the game: 607.5 becomes 608, leaving no thin
  // line of bar at the edge.
  const glm::vec2 size = glm::ceil(_drawScreen.Size() * _drawScreen.Scale());
  const SDL_Rect game{static_cast<int>(offset.x), static_cast<int>(offset.y),
                      static_cast<int>(size.x), static_cast<int>(size.y)};
  // Moves the origin to the game's corner and clips to it, so the drawer needs to know nothing of
  // the bars.
  SDL_RenderSetViewport(_renderer, &game);
  _drawer->Draw(frame, _drawScreen.Scale());
}

void SdlPlatform::Render(const engine::DrawList& frame) {
  DrawLetterboxed(frame);
  SDL_RenderPresent(_renderer);
  // A copy, so the caller may reuse its list; SaveScreenshot draws from this one.
  _lastFrame = frame;
  _hasFrame = true;
}

bool SdlPlatform::SaveScreenshot(const std::string& path, std::string& error) {
  if (!_hasFrame) {
    error = "no frame has been drawn yet";
    return false;
  }
  // The shown buffer cannot be read back reliably, so the frame is drawn again unseen.
  DrawLetterboxed(_lastFrame);
  // Back to the whole output, so that the bars are read too and the picture matches the surface
  // size.
  SDL_RenderSetViewport(_renderer, nullptr);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer, &width, &height);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  // Passes the surface's pitch because its rows may be padded beyond three bytes per pixel.
  bool saved = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                    surface->pitch) == 0;
  if (!saved) error = std::string("cannot read the frame back: ") + SDL_GetError();
  if (saved && IMG_SavePNG(surface, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    saved = false;
  }
  // Reached whether or not reading and writing succeeded, so the surface is freed either way.
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace backends
