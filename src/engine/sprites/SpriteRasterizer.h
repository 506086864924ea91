#pragma once

#include "engine/sprites/Image.h"
#include "engine/sprites/SpriteDescription.h"

namespace engine {

class IGlyphSource;

// Paints a sprite description into pixels with smooth (one pixel wide) edges. Glyph shapes
// need a glyph source; without one they are left out.
class SpriteRasterizer {
 public:
  // `scale`: image pixels per sprite pixel.
  static Image Rasterize(const SpriteDescription& sprite, float scale = 1.0f,
                         IGlyphSource* glyphs = nullptr);
};

}  // namespace engine
