#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/MeshLibrary.h"

namespace engine {
namespace {

struct ShapeCase {
  PrimitiveKind kind;
  bool closed;
  double volume;        // of the true shape; the low-poly one is a little smaller
  double volumeMargin;  // how much smaller it may be at the finest level, as a fraction
  glm::vec3 halfExtent;
  bool round = false;  // cut into segments about the y axis
};

// Round shapes at each level: how much more volume they may lose than at the finest, and how
// far they reach along z (six segments have no corner on the z axis).
constexpr double kExtraMargin[MeshLibrary::kDetailLevels] = {0.0, 0.12, 0.3};
const float kZReach[MeshLibrary::kDetailLevels] = {1.0f, 1.0f, std::sin(glm::pi<float>() / 3.0f)};

class MeshLibraryTest : public testing::TestWithParam<std::tuple<ShapeCase, int>> {};

struct Corners {
  glm::vec3 a, b, c, normal;
};

std::vector<Corners> Triangles(const Mesh& mesh) {
  std::vector<Corners> triangles;
  for (const MeshFace& f : mesh.faces) {
    triangles.push_back(
        {mesh.positions.at(f.a), mesh.positions.at(f.b), mesh.positions.at(f.c), f.normal});
  }
  return triangles;
}

TEST_P(MeshLibraryTest, ShapeIsClosedOutwardFacingAndFillsItsBounds) {
  const auto [c, detail] = GetParam();
  const Mesh& mesh = MeshLibrary::Get(c.kind, detail);
  const glm::vec3 halfExtent =
      c.round ? c.halfExtent * glm::vec3(1.0f, 1.0f, kZReach[detail]) : c.halfExtent;
  const double margin = c.volumeMargin + (c.round ? kExtraMargin[detail] : 0.0);
  const std::vector<Corners> triangles = Triangles(mesh);
  ASSERT_FALSE(triangles.empty());

  // Every shape is convex, so each face must point away from any inside point.
  glm::vec3 inside(0.0f);
  for (const Corners& t : triangles) inside += (t.a + t.b + t.c) / 3.0f;
  inside /= static_cast<float>(triangles.size());

  glm::vec3 low(1e9f), high(-1e9f);
  double volume = 0.0;
  // Every directed edge of a closed, consistently wound surface appears once, and its
  // reverse appears once.
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
  for (const MeshFace& f : mesh.faces) {
    ++edges[{f.a, f.b}];
    ++edges[{f.b, f.c}];
    ++edges[{f.c, f.a}];
  }
  for (const Corners& t : triangles) {
    EXPECT_NEAR(glm::length(t.normal), 1.0f, 1e-5f);
    const glm::vec3 wound = glm::cross(t.b - t.a, t.c - t.a);
    EXPECT_GT(glm::dot(wound, t.normal), 0.0f) << "normal disagrees with the winding";
    const glm::vec3 centroid = (t.a + t.b + t.c) / 3.0f;
    if (c.closed) {
      EXPECT_GT(glm::dot(t.normal, centroid - inside), 0.0f) << "faces inward";
    }
    for (glm::vec3 p : {t.a, t.b, t.c}) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    volume += glm::dot(t.a, glm::cross(t.b, t.c)) / 6.0;
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(low[axis], -halfExtent[axis], 1e-5f) << "axis " << axis;
    EXPECT_NEAR(high[axis], halfExtent[axis], 1e-5f) << "axis " << axis;
  }
  if (!c.closed) {
    EXPECT_EQ(mesh.faces.front().normal, glm::vec3(0, 1, 0));
    return;
  }
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1) << "edge used twice in one direction";
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "open edge";
  }
  EXPECT_LE(volume, c.volume * (1.0 + 1e-6));
  EXPECT_GE(volume, c.volume * (1.0 - margin - 1e-6));
  if (detail > 0 && c.round) {
    EXPECT_LT(mesh.faces.size(), MeshLibrary::Get(c.kind, detail - 1).faces.size())
        << "a coarser level has fewer faces";
  }
}

const double kPi = glm::pi<double>();

INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshLibraryTest,
    testing::Combine(
        testing::Values(
            ShapeCase{PrimitiveKind::Box, true, 1.0, 0.0, {0.5f, 0.5f, 0.5f}},
            ShapeCase{PrimitiveKind::Wedge, true, 0.5, 0.0, {0.5f, 0.5f, 0.5f}},
            ShapeCase{PrimitiveKind::Cylinder, true, kPi / 4, 0.05, {0.5f, 0.5f, 0.5f}, true},
            ShapeCase{PrimitiveKind::Cone, true, kPi / 12, 0.05, {0.5f, 0.5f, 0.5f}, true},
            ShapeCase{PrimitiveKind::Sphere, true, kPi / 6, 0.2, {0.5f, 0.5f, 0.5f}, true},
            // A 0.5 tall cylinder between two half-spheres of radius 0.25.
            ShapeCase{PrimitiveKind::Capsule,
                      true,
                      kPi * 0.0625 * 0.5 + kPi * 4 / 3 * 0.015625,
                      0.15,
                      {0.25f, 0.5f, 0.25f},
                      true},
            ShapeCase{PrimitiveKind::Plane, false, 0.0, 0.0, {0.5f, 0.0f, 0.5f}}),
        testing::Range(0, MeshLibrary::kDetailLevels)),
    [](const testing::TestParamInfo<std::tuple<ShapeCase, int>>& info) {
      return std::string(PrimitiveKindName(std::get<0>(info.param).kind)) + "Detail" +
             std::to_string(std::get<1>(info.param));
    });

TEST(PrimitiveKindTest, NamesRoundTripAndUnknownNamesAreRejected) {
  for (PrimitiveKind kind : kAllPrimitiveKinds) {
    EXPECT_EQ(ParsePrimitiveKind(PrimitiveKindName(kind)), kind);
  }
  EXPECT_EQ(ParsePrimitiveKind("box"), std::nullopt);
  EXPECT_EQ(ParsePrimitiveKind("Pyramid"), std::nullopt);
}

TEST(MeshLibraryDetailTest, LevelFollowsTheWidthTheShapeShows) {
  struct Case {
    PrimitiveKind kind;
    float cubePixels;
    int level;
  };
  // A capsule is half as wide as its cube, so it needs a cube twice as wide for each level.
  const Case cases[] = {
      {PrimitiveKind::Cylinder, 96.0f, 0}, {PrimitiveKind::Cylinder, 95.0f, 1},
      {PrimitiveKind::Sphere, 40.0f, 1},   {PrimitiveKind::Sphere, 39.0f, 2},
      {PrimitiveKind::Capsule, 192.0f, 0}, {PrimitiveKind::Capsule, 190.0f, 1},
      {PrimitiveKind::Capsule, 80.0f, 1},  {PrimitiveKind::Capsule, 78.0f, 2},
      {PrimitiveKind::Capsule, 41.0f, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeshLibrary::DetailFor(c.kind, c.cubePixels), c.level)
        << PrimitiveKindName(c.kind) << " at " << c.cubePixels;
  }
}

TEST(MeshLibraryWedgeTest, SlopeRisesTowardTheBack) {
  // The only face tilted both up and forward is the slope; it must lean toward +z.
  int slopes = 0;
  for (const MeshFace& t : MeshLibrary::Get(PrimitiveKind::Wedge).faces) {
    if (t.normal.y > 0.1f) {
      EXPECT_GT(t.normal.z, 0.1f);
      ++slopes;
    }
  }
  EXPECT_EQ(slopes, 2);
}

}  // namespace
}  // namespace engine
