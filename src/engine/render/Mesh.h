#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// A corner order of a, b, c is counter-clockwise seen from the side the normal points to.
struct MeshTriangle {
  glm::vec3 a;
  glm::vec3 b;
  glm::vec3 c;
  glm::vec3 normal;  // unit length, flat for the whole triangle
};

struct Mesh {
  std::vector<MeshTriangle> triangles;
};

}  // namespace engine
