#pragma once

// The window's painting of a draw list with SDL's software renderer, into a picture of the
// default window's size in memory (no display needed). Only in a build with SDL.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "backends/sdl/SdlDrawListRenderer.h"
#include "backends/sdl/SdlFonts.h"
#include "backends/sdl/SdlSpriteTextures.h"
#include "backends/sdl/SdlTextCache.h"
#include "engine/render/DrawList.h"
#include "engine/sprites/SpriteLibrary.h"

namespace zor::testing {

class SoftwarePainter {
 public:
  explicit SoftwarePainter(const std::filesystem::path& content)
      : _fonts("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
        _textures(_sdl.renderer, engine::SpriteLibrary::Load(content / "sprites"), _fonts, 1.0f),
        _texts(_sdl.renderer, _fonts),
        _painter(_sdl.renderer, _textures, _texts) {}
  void Paint(const engine::DrawList& list) { _painter.Draw(list, 0.5f); }

 private:
  // Made first and ended last: everything below draws with it.
  struct Sdl {
    Sdl() { TTF_Init(); }
    ~Sdl() {
      TTF_Quit();
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  } _sdl;
  backends::SdlFonts _fonts;
  backends::SdlSpriteTextures _textures;
  backends::SdlTextCache _texts;
  backends::SdlDrawListRenderer _painter;
};

}  // namespace zor::testing
