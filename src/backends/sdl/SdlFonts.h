#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "engine/sprites/IGlyphSource.h"

namespace backends {

// One font file opened at the pixel sizes (and outline widths) asked for, kept until the end.
class SdlFonts : public engine::IGlyphSource {
 public:
  explicit SdlFonts(std::string fontPath);
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // nullptr when the font file cannot be opened (the reason is in SDL_GetError / TTF_GetError).
  TTF_Font* Get(int pixelSize, int outline = 0);
  const std::string& Path() const { return _path; }

  engine::Image RenderText(const std::string& utf8, float pixelHeight) override;

 private:
  std::string _path;
  std::map<std::pair<int, int>, TTF_Font*> _fonts;
};

}  // namespace backends
