/*
 * Draws text items into textures through SDL_ttf and reuses them while the same text is asked for
 * at the same pixel sizes. Get builds a key from the rounded sizes, looks it up and renders on a
 * miss. EndFrame advances the frame counter that Get stamps on entries and drops the stale ones.
 * Dropped map nodes go to a spare list that Get draws from, which saves allocations for changing
 * texts.
 */
#include "backends/sdl/SdlTextCache.h"

#include <SDL_ttf.h>

#include <cmath>

#include "backends/sdl/SdlFonts.h"

namespace backends {
namespace {

// An entry last used at frame 10 goes when the counter reaches 191, as 191 - 10 = 181 exceeds 180.
constexpr std::uint64_t kFramesKept = 180;
constexpr std::size_t kSpareNodes = 64;

int WrapAlign(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Start:
      return TTF_WRAPPED_ALIGN_LEFT;
    case engine::TextAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case engine::TextAlign::End:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts)
    : _renderer(renderer), _fonts(fonts) {
  // Nodes ready for the first new texts, before any entry has aged out.
  _spareNodes.reserve(kSpareNodes);
  for (std::size_t i = 0; i < kSpareNodes; ++i) {
    // A map node can only be had by inserting an entry and extracting it. The size -1 cannot clash
    // with a key from Get, where sizes are at least 1.
    const auto made =
        _entries.emplace(Key<std::string>{{}, -1, static_cast<int>(i), 0, 0}, Entry{}).first;
    _spareNodes.push_back(_entries.extract(made));
  }
}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : _entries) {
    SDL_DestroyTexture(entry.fill);
    if (entry.outline != nullptr) SDL_DestroyTexture(entry.outline);
  }
}

SDL_Texture* SdlTextCache::Render(const engine::TextDraw& text, int pixelSize, int outline,
                                  int wrapWidth, int& width, int& height) {
  TTF_Font* font = _fonts.Get(pixelSize, outline);
  if (font == nullptr) return nullptr;
  // Alignment is a setting of the font, not an argument of the render call, so it is set before
  // each one.
  TTF_SetFontWrappedAlign(font, WrapAlign(text.horizontal));
  // A wrap width of 0 still breaks lines at '\n'.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      font, text.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
  width = surface->w;
  height = surface->h;
  SDL_FreeSurface(surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

const SdlTextCache::Entry* SdlTextCache::Get(const engine::TextDraw& text, float scale) {
  if (text.text.empty()) return nullptr;
  // Rounded to whole pixels, so nearby scales can share a texture: size 20 at scale 1.5 gives 30.
  // An outline width of 1 at scale 0.4 rounds to 0, which means no outline.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(text.size * scale)));
  const int outline = static_cast<int>(std::lround(text.outlineWidth * scale));
  const int wrapWidth =
      text.wrap ? std::max(1, static_cast<int>(std::lround(text.rect.width * scale))) : 0;
  const Key<std::string_view> key{text.text, pixelSize, outline, wrapWidth,
                                  static_cast<int>(text.horizontal)};
  if (auto found = _entries.find(key); found != _entries.end()) {
    found->second.lastUsed = _frame;
    return &found->second;
  }
  Entry entry;
  entry.fill = Render(text, pixelSize, 0, wrapWidth, entry.width, entry.height);
  // Nothing is stored on failure, so the next call tries again. A failed outline differs: the
  // entry is kept with a null outline.
  if (entry.fill == nullptr) return nullptr;
  if (outline > 0) {
    int w = 0, h = 0;
    entry.outline = Render(text, pixelSize, outline, wrapWidth, w, h);
    entry.outlinePixels = outline;
  }
  entry.lastUsed = _frame;
  if (_spareNodes.empty()) {
    return &_entries
                .emplace(Key<std::string>{std::string(key.text), pixelSize, outline, wrapWidth,
                                          key.align},
                         entry)
                .first->second;
  }
  Entries::node_type node = std::move(_spareNodes.back());
  _spareNodes.pop_back();
  // Assigning into the old key lets its string reuse its buffer. The key may be changed here
  // because the node is outside the map.
  node.key().text = key.text;
  node.key().pixelSize = pixelSize;
  node.key().outline = outline;
  node.key().wrapWidth = wrapWidth;
  node.key().align = key.align;
  node.mapped() = entry;
  return &_entries.insert(std::move(node)).position->second;
}

void SdlTextCache::EndFrame() {
  ++_frame;
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (_frame - it->second.lastUsed > kFramesKept) {
      SDL_DestroyTexture(it->second.fill);
      if (it->second.outline != nullptr) SDL_DestroyTexture(it->second.outline);
      // The iterator steps on before its node leaves the map. A spare node still holds the
      // destroyed texture pointers until Get overwrites them.
      Entries::node_type node = _entries.extract(it++);
      if (_spareNodes.size() < kSpareNodes) _spareNodes.push_back(std::move(node));
    } else {
      ++it;
    }
  }
}

}  // namespace backends
