/*
 * Feeds sprites to SpriteGeometry::Build and checks the triangle list it appends, with no renderer
 * involved. Filled sets up a partial fill, Build turns it into vertices, and Area or the bounds of
 * the uvs sum up the result. Positions grow rightwards and downwards in pixels, while uvs run from
 * 0 at the top-left to 1 at the bottom-right of the picture. Slicing and rotation tests also read
 * fixed vertex indices, so they depend on the order Build emits corners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>

#include "engine/render/SpriteGeometry.h"

namespace engine {
namespace {

constexpr std::array<float, 4> kNoSlice{0, 0, 0, 0};

// Half the cross product of two sides gives each triangle's area. The absolute value ignores
// winding, so a flipped triangle still counts, and overlapping ones count twice.
float Area(const std::vector<TexturedVertex>& t) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const glm::vec2 a = t[i + 1].position - t[i].position, b = t[i + 2].position - t[i].position;
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

// Width and height differ, as do x and y, so swapped axes would show up in the checks.
SpriteDraw Filled(FillMethod method, FillOrigin origin, float amount) {
  SpriteDraw sprite;
  sprite.rect = {100, 200, 80, 40};
  sprite.fillMethod = method;
  sprite.fillOrigin = origin;
  sprite.fillAmount = amount;
  return sprite;
}

TEST(SpriteGeometryTest, PartialFillsCoverTheirShareOfTheRectAndMapUvsToPositions) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left}, {FillMethod::Horizontal, FillOrigin::Right},
      {FillMethod::Vertical, FillOrigin::Bottom}, {FillMethod::Vertical, FillOrigin::Top},
      {FillMethod::Radial360, FillOrigin::Top},   {FillMethod::Radial360, FillOrigin::Left}};
  for (const Case& c : cases) {
    for (float amount : {0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin "
                                      << static_cast<int>(c.origin) << " amount " << amount);
      std::vector<TexturedVertex> triangles;
      const SpriteDraw sprite = Filled(c.method, c.origin, amount);
      SpriteGeometry::Build(sprite, {64, 64}, kNoSlice, triangles);
      ASSERT_EQ(triangles.size() % 3, 0u);
      // Radial fills of a rectangle sweep angles, not area; only a half and the whole are exact.
      if (c.method != FillMethod::Radial360 || amount == 0.5f || amount == 1.0f) {
        // A quarter fill, for example, must cover 80 * 40 * 0.25 = 800 square pixels.
        EXPECT_NEAR(Area(triangles), 80 * 40 * amount, 0.5f);
      }
      for (const TexturedVertex& v : triangles) {
        // A cut edge must move uv and position together, or the picture would stretch: u 0.25
        // belongs at x 120.
        EXPECT_NEAR(v.position.x, 100 + v.uv.x * 80, 1e-3f);
        EXPECT_NEAR(v.position.y, 200 + v.uv.y * 40, 1e-3f);
      }
    }
  }
}

TEST(SpriteGeometryTest, FillsStartFromTheirOrigin) {
  const auto minMax = [](const SpriteDraw& sprite) {
    std::vector<TexturedVertex> t;
    SpriteGeometry::Build(sprite, {64, 64}, kNoSlice, t);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& v : t) {
      lo = glm::min(lo, v.uv);
      hi = glm::max(hi, v.uv);
    }
    return std::pair{lo, hi};
  };
  EXPECT_EQ(minMax(Filled(FillMethod::Horizontal, FillOrigin::Left, 0.25f)).second.x, 0.25f);
  EXPECT_EQ(minMax(Filled(FillMethod::Horizontal, FillOrigin::Right, 0.25f)).first.x, 0.75f);
  // v grows downwards, so a quarter from the bottom begins at 0.75.
  EXPECT_EQ(minMax(Filled(FillMethod::Vertical, FillOrigin::Bottom, 0.25f)).first.y, 0.75f);
  EXPECT_EQ(minMax(Filled(FillMethod::Vertical, FillOrigin::Top, 0.25f)).second.y, 0.25f);
  // A clockwise quarter from the top covers the top-right quarter of the picture.
  const auto [lo, hi] = minMax(Filled(FillMethod::Radial360, FillOrigin::Top, 0.25f));
  EXPECT_NEAR(lo.x, 0.5f, 1e-5f);
  EXPECT_NEAR(hi.y, 0.5f, 1e-5f);
  EXPECT_NEAR(hi.x, 1.0f, 1e-5f);
  EXPECT_NEAR(lo.y, 0.0f, 1e-5f);

  std::vector<TexturedVertex> none;
  SpriteGeometry::Build(Filled(FillMethod::Horizontal, FillOrigin::Left, 0.0f), {64, 64}, kNoSlice,
                        none);
  EXPECT_TRUE(none.empty());
}

TEST(SpriteGeometryTest, SlicedSpritesKeepTheirCornersAndShrinkThemInSmallRects) {
  SpriteDraw sprite;
  sprite.rect = {0, 0, 300, 100};
  std::vector<TexturedVertex> t;
  SpriteGeometry::Build(sprite, {64, 64}, {16, 16, 16, 16}, t);
  // Nine pieces of two triangles, three vertices each.
  ASSERT_EQ(t.size(), 9u * 6u);
  EXPECT_NEAR(Area(t), 300 * 100, 0.01f);
  // The top-left piece is 16 x 16 pixels showing the picture's top-left 16 x 16.
  EXPECT_EQ(t[2].position, glm::vec2(16, 16));
  EXPECT_EQ(t[2].uv, glm::vec2(0.25f, 0.25f));

  sprite.rect = {0, 0, 20, 100};  // narrower than both side margins
  t.clear();
  SpriteGeometry::Build(sprite, {64, 64}, {16, 16, 16, 16}, t);
  // The side margins need 32 pixels but have 20, so both shrink by 20 / 32: 16 becomes 10. The
  // height follows although 100 pixels would fit it, which keeps corners in proportion.
  EXPECT_EQ(t[2].position, glm::vec2(10, 10));
  EXPECT_NEAR(Area(t), 20 * 100, 0.01f);
}

TEST(SpriteGeometryTest, RotationTurnsAboutTheCentreCounterClockwiseAsSeen) {
  SpriteDraw sprite;
  sprite.rect = {0, 0, 40, 20};
  sprite.rotationDegrees = 90.0f;
  std::vector<TexturedVertex> t;
  SpriteGeometry::Build(sprite, {64, 64}, kNoSlice, t);
  // The top-left corner (uv 0,0) goes to the bottom-left of a 20 x 40 upright box around (20, 10).
  EXPECT_NEAR(t[0].position.x, 10.0f, 1e-4f);
  // From the centre the corner lies at (-20, -10). The turn takes it to (-10, 20), hence (10, 30)
  // with y downwards.
  EXPECT_NEAR(t[0].position.y, 30.0f, 1e-4f);
  EXPECT_NEAR(Area(t), 800.0f, 0.01f);
}

}  // namespace
}  // namespace engine
