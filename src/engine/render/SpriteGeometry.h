#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct TexturedVertex {
  glm::vec2 position;  // logical screen pixels, y down
  glm::vec2 uv;        // 0..1 across the sprite's picture, v down
};

// The triangles that draw one sprite item: the whole picture, nine-sliced when the sprite has
// slice margins (corners keep their size, shrunk evenly when the rect is smaller than them),
// or the part a partial fill shows; then rotated about the rect's centre.
// `spriteSize` and `slice` (left, top, right, bottom) are in sprite pixels, which draw as
// logical pixels in the corners of a sliced sprite.
class SpriteGeometry {
 public:
  static void Build(const SpriteDraw& sprite, glm::vec2 spriteSize,
                    const std::array<float, 4>& slice, std::vector<TexturedVertex>& triangles);
};

}  // namespace engine
