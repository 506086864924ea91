#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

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

  SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The texture of a text item at `scale` window pixels per logical pixel; nullptr for empty
  // text or when the font cannot render it.
  const Entry* Get(const engine::TextDraw& text, float scale);
  // Ages the cache by one frame and drops what has not been drawn for a while.
  void EndFrame();

 private:
  // What a texture is made from. `Text` is std::string in the cache and std::string_view to
  // look one up, so a lookup copies nothing.
  template <class Text>
  struct Key {
    Text text;
    int pixelSize = 0;
    int outline = 0;
    int wrapWidth = 0;
    int align = 0;
  };
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const Key<A>& a, const Key<B>& b) const {
      return std::tie(a.pixelSize, a.outline, a.wrapWidth, a.align, a.text) <
             std::tie(b.pixelSize, b.outline, b.wrapWidth, b.align, b.text);
    }
  };
  using Entries = std::map<Key<std::string>, Entry, KeyLess>;

  SDL_Texture* Render(const engine::TextDraw& text, int pixelSize, int outline, int wrapWidth,
                      int& width, int& height);

  SDL_Renderer* _renderer;
  SdlFonts& _fonts;
  Entries _entries;
  // Nodes of dropped entries, reused with their key's room for new texts (counters change
  // every second, damage numbers every hit).
  std::vector<Entries::node_type> _spareNodes;
  std::uint64_t _frame = 0;
};

}  // namespace backends
