#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace backends {

class SdlFonts;

// Rendered text textures, white so one texture serves every colour, kept while they are
// drawn and dropped after a few seconds unused (counters and timers change every frame).
class SdlTextCache {
 public:
  struct Entry {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  // the text thickened by `outline` pixels, or none
    int width = 0;                   // of `fill`, in window pixels
    int height = 0;
    int outlinePixels = 0;
    std::uint64_t lastUsed = 0;
  };

  SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : _renderer(renderer), _fonts(fonts) {}
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The texture of a text item at `scale` window pixels per logical pixel; nullptr for empty
  // text or when the font cannot render it.
  const Entry* Get(const engine::TextDraw& text, float scale);
  // Ages the cache by one frame and drops what has not been drawn for a while.
  void EndFrame();

 private:
  SDL_Texture* Render(const engine::TextDraw& text, int pixelSize, int outline, int wrapWidth, int& width, int& height);

  SDL_Renderer* _renderer;
  SdlFonts& _fonts;
  std::map<std::string, Entry> _entries;
  std::uint64_t _frame = 0;
};

}  // namespace backends
