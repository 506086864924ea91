/*
 * Opens one font file once per size and outline pair, and closes the fonts together in the
 * destructor. RenderText uses the same cache to turn a string into white RGBA pixels.
 */
#include "backends/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace backends {

SdlFonts::SdlFonts(std::string fontPath) : _path(std::move(fontPath)) {}

SdlFonts::~SdlFonts() {
  for (auto& [key, font] : _fonts) TTF_CloseFont(font);
}

TTF_Font* SdlFonts::Get(int pixelSize, int outline) {
  // Clamped before the lookup, so size 0 with outline -1 shares the entry for 1 and 0.
  const std::pair key{std::max(1, pixelSize), std::max(0, outline)};
  if (const auto found = _fonts.find(key); found != _fonts.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(_path.c_str(), key.first);
  // A failure is not stored, so the next call tries again.
  if (font == nullptr) return nullptr;
  TTF_SetFontOutline(font, key.second);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  _fonts.emplace(key, font);
  return font;
}

engine::Image SdlFonts::RenderText(const std::string& utf8, float pixelHeight) {
  engine::Image image;
  TTF_Font* font = Get(static_cast<int>(std::lround(pixelHeight)));
  if (font == nullptr) return image;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return image;
  // RGBA32 means the byte order R, G, B, A on any processor.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // Copied row by row, because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace backends
