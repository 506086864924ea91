#include "engine/render/MeshLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <map>
#include <tuple>
#include <vector>

namespace engine {
namespace {

// How finely round shapes are cut, finest first.
struct Detail {
  int segments;     // around the y axis
  int sphereRings;  // pole to pole
  int capRings;     // pole to equator of a capsule's end
};
constexpr std::array<Detail, MeshLibrary::kDetailLevels> kDetails{
    {{12, 6, 3}, {8, 4, 2}, {6, 4, 2}}};

class MeshBuilder {
 public:
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    _mesh.faces.push_back({Index(a), Index(b), Index(c), glm::normalize(glm::cross(b - a, c - a))});
  }
  // Corners counter-clockwise seen from outside.
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  Mesh Take() { return std::move(_mesh); }

 private:
  // Corners are made by the same formulas wherever they are shared, so equal means the same.
  std::uint32_t Index(glm::vec3 p) {
    const auto [it, added] =
        _indices.try_emplace({p.x, p.y, p.z}, static_cast<std::uint32_t>(_mesh.positions.size()));
    if (added) _mesh.positions.push_back(p);
    return it->second;
  }

  Mesh _mesh;
  std::map<std::tuple<float, float, float>, std::uint32_t> _indices;
};

// A point on the circle of the given radius at height y; the segment index wraps so the seam
// closes with exactly equal corners.
glm::vec3 Around(int segment, int segments, float radius, float y) {
  const int wrapped = segment % segments;
  const float angle =
      glm::two_pi<float>() * static_cast<float>(wrapped) / static_cast<float>(segments);
  return {radius * std::cos(angle), y, -radius * std::sin(angle)};
}

Mesh Box() {
  MeshBuilder b;
  const float h = 0.5f;
  b.Quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // front +z
  b.Quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});  // back -z
  b.Quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});      // right +x
  b.Quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});  // left -x
  b.Quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});      // top +y
  b.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // bottom -y
  return b.Take();
}

Mesh Wedge() {
  MeshBuilder b;
  const float h = 0.5f;
  b.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // bottom
  b.Quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});  // back wall
  b.Quad({-h, -h, h}, {h, -h, h}, {h, h, -h}, {-h, h, -h});    // slope
  b.Triangle({h, -h, h}, {h, -h, -h}, {h, h, -h});             // right side
  b.Triangle({-h, -h, -h}, {-h, -h, h}, {-h, h, -h});          // left side
  return b.Take();
}

// Bottom and top discs of the given radii; a radius of 0 makes a point (the cone's tip).
Mesh Frustum(float bottomRadius, float topRadius, int segments) {
  MeshBuilder b;
  const float h = 0.5f;
  const glm::vec3 bottomCentre{0, -h, 0};
  const glm::vec3 topCentre{0, h, 0};
  for (int s = 0; s < segments; ++s) {
    const glm::vec3 b0 = Around(s, segments, bottomRadius, -h),
                    b1 = Around(s + 1, segments, bottomRadius, -h);
    b.Triangle(bottomCentre, b1, b0);
    if (topRadius > 0.0f) {
      const glm::vec3 t0 = Around(s, segments, topRadius, h),
                      t1 = Around(s + 1, segments, topRadius, h);
      b.Quad(b0, b1, t1, t0);
      b.Triangle(topCentre, t0, t1);
    } else {
      b.Triangle(b0, b1, topCentre);
    }
  }
  return b.Take();
}

// Rings of a round body from the bottom pole (ring 0) to the top pole (last ring). Rings with
// radius 0 are poles.
struct Ring {
  float radius;
  float y;
};

Mesh Lathe(const std::vector<Ring>& rings, int segments) {
  MeshBuilder b;
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    const Ring lower = rings[r], upper = rings[r + 1];
    for (int s = 0; s < segments; ++s) {
      const glm::vec3 l0 = Around(s, segments, lower.radius, lower.y);
      const glm::vec3 l1 = Around(s + 1, segments, lower.radius, lower.y);
      const glm::vec3 u0 = Around(s, segments, upper.radius, upper.y);
      const glm::vec3 u1 = Around(s + 1, segments, upper.radius, upper.y);
      if (lower.radius == 0.0f) {
        b.Triangle(glm::vec3{0, lower.y, 0}, u1, u0);
      } else if (upper.radius == 0.0f) {
        b.Triangle(l0, l1, glm::vec3{0, upper.y, 0});
      } else {
        b.Quad(l0, l1, u1, u0);
      }
    }
  }
  return b.Take();
}

Mesh Sphere(const Detail& detail) {
  const int count = detail.sphereRings;
  std::vector<Ring> rings(static_cast<size_t>(count) + 1);
  for (int i = 0; i <= count; ++i) {
    const float polar = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(count);
    rings[i] = {i == 0 || i == count ? 0.0f : 0.5f * std::sin(polar), -0.5f * std::cos(polar)};
  }
  return Lathe(rings, detail.segments);
}

Mesh Capsule(const Detail& detail) {
  const float radius = 0.25f;
  const float halfBody = 0.5f - radius;
  const int count = detail.capRings;
  std::vector<Ring> rings(2 * (static_cast<size_t>(count) + 1));
  for (int i = 0; i <= count; ++i) {
    const float polar = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
    const float ringRadius = i == 0 ? 0.0f : radius * std::sin(polar);
    const float drop = radius * std::cos(polar);
    rings[i] = {ringRadius, -halfBody - drop};
    rings[rings.size() - 1 - i] = {ringRadius, halfBody + drop};
  }
  return Lathe(rings, detail.segments);
}

Mesh Plane() {
  MeshBuilder b;
  const float h = 0.5f;
  b.Quad({-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h});
  return b.Take();
}

Mesh Build(PrimitiveKind kind, const Detail& detail) {
  switch (kind) {
    case PrimitiveKind::Box:
      return Box();
    case PrimitiveKind::Wedge:
      return Wedge();
    case PrimitiveKind::Cylinder:
      return Frustum(0.5f, 0.5f, detail.segments);
    case PrimitiveKind::Sphere:
      return Sphere(detail);
    case PrimitiveKind::Capsule:
      return Capsule(detail);
    case PrimitiveKind::Cone:
      return Frustum(0.5f, 0.0f, detail.segments);
    case PrimitiveKind::Plane:
      return Plane();
  }
  return Box();
}

}  // namespace

const Mesh& MeshLibrary::Get(PrimitiveKind kind, int detail) {
  using Levels = std::array<std::array<Mesh, kDetailLevels>, std::size(kAllPrimitiveKinds)>;
  static const Levels meshes = [] {
    Levels built;
    for (PrimitiveKind k : kAllPrimitiveKinds) {
      for (int level = 0; level < kDetailLevels; ++level)
        built[static_cast<size_t>(k)][level] = Build(k, kDetails[level]);
    }
    return built;
  }();
  return meshes[static_cast<size_t>(kind)][std::clamp(detail, 0, kDetailLevels - 1)];
}

int MeshLibrary::DetailFor(PrimitiveKind kind, float cubePixels) {
  const float pixelDiameter = kind == PrimitiveKind::Capsule ? 0.5f * cubePixels : cubePixels;
  if (pixelDiameter >= kFineDiameter) return 0;
  if (pixelDiameter >= kCoarseDiameter) return 1;
  return 2;
}

}  // namespace engine
