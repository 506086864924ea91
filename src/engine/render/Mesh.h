#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// Corners a, b, c index Mesh::positions, counter-clockwise seen from the side the normal
// points to.
struct MeshFace {
  std::uint32_t a;
  std::uint32_t b;
  std::uint32_t c;
  glm::vec3 normal;  // unit length, flat for the whole face
};

// Shared corners are stored once, so a renderer transforms each corner once a frame.
struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<MeshFace> faces;
};

}  // namespace engine
