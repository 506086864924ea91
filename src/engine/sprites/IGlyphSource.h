#pragma once

#include <string>

#include "engine/sprites/Image.h"

namespace engine {

// Renders text for sprite glyphs; the window backend supplies it from its font. Returns the
// text's coverage in the alpha channel (colour ignored), cropped to the rendered line.
class IGlyphSource {
 public:
  virtual ~IGlyphSource() = default;
  virtual Image RenderText(const std::string& utf8, float pixelHeight) = 0;
};

}  // namespace engine
