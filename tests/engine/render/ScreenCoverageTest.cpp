#include <gtest/gtest.h>

#include "engine/render/ScreenCoverage.h"

namespace engine {
namespace {

// Tiles are 6 pixels a side.
struct Corners {
  glm::vec2 a, b, c;
};

// Asks both ways: the triangle's short cut through its first corner must agree with its bounds.
bool Covers(const ScreenCoverage& coverage, const Corners& t) {
  const bool bounds =
      coverage.Covers(glm::min(t.a, glm::min(t.b, t.c)), glm::max(t.a, glm::max(t.b, t.c)));
  EXPECT_EQ(coverage.CoversTriangle(t.a, t.b, t.c), bounds)
      << "corners " << t.a.x << "," << t.a.y << " " << t.b.x << "," << t.b.y;
  return bounds;
}

TEST(ScreenCoverageTest, ATriangleIsCoveredOnlyWhereTilesWhollyInsideNearerOnesHoldIt) {
  ScreenCoverage coverage;
  coverage.Reset({120.0f, 120.0f});
  // The tiles (i, j) wholly inside are those with (i + 1) + (j + 1) < 20; the ones the long
  // side only touches at a corner are left out, so rounding never counts them.
  coverage.Add({-10.0f, -10.0f}, {130.0f, -10.0f}, {-10.0f, 130.0f});
  struct Case {
    const char* name;
    Corners triangle;
    bool covered;
  };
  const Case cases[] = {
      {"deep inside", {{6, 6}, {30, 6}, {6, 30}}, true},
      {"in the last whole tile of a row", {{55, 49}, {59, 49}, {55, 53}}, true},
      {"in the tile the long side crosses", {{61, 55}, {65, 55}, {61, 59}}, false},
      {"across the long side", {{50, 50}, {70, 50}, {50, 70}}, false},
      {"wholly beyond the long side", {{100, 100}, {110, 100}, {100, 110}}, false},
      {"reaching beside the screen from covered tiles", {{-50, 6}, {30, 6}, {6, 30}}, true},
      {"wholly beside the screen", {{130, 6}, {150, 6}, {130, 30}}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Covers(coverage, c.triangle), c.covered) << c.name;
  }

  coverage.Reset({120.0f, 120.0f});
  EXPECT_FALSE(Covers(coverage, cases[0].triangle)) << "a reset screen covers nothing";

  // All three sides on the screen, none on a tile's edge.
  coverage.Add({10.0f, 10.0f}, {110.0f, 10.0f}, {10.0f, 110.0f});
  const Case sides[] = {
      {"in the first whole column", {{13, 31}, {17, 31}, {13, 35}}, true},
      {"in the column the left side crosses", {{11, 31}, {11.5f, 31}, {11, 35}}, false},
      {"in the first whole row", {{31, 13}, {35, 13}, {31, 17}}, true},
      {"in the row the top side crosses", {{31, 11}, {35, 11}, {31, 11.5f}}, false},
  };
  for (const Case& c : sides) {
    EXPECT_EQ(Covers(coverage, c.triangle), c.covered) << c.name;
  }
}

TEST(ScreenCoverageTest, TilesAcrossWordsOfARowAreAllAsked) {
  // 1080 pixels are 180 tiles a row: three words of 64. Each big triangle below covers the
  // whole height of the screen on its side of a vertical edge.
  ScreenCoverage coverage;
  coverage.Reset({1080.0f, 60.0f});
  coverage.Add({-2000.0f, -100.0f}, {3000.0f, -100.0f}, {500.0f, 5000.0f});
  const Corners wide{{300, 12}, {800, 12}, {300, 30}};  // tiles 50 to 133
  EXPECT_TRUE(Covers(coverage, wide));

  coverage.Reset({1080.0f, 60.0f});
  coverage.Add({-2000.0f, -100.0f}, {570.0f, -100.0f}, {570.0f, 5000.0f});  // tiles to 93
  coverage.Add({576.0f, -100.0f}, {3000.0f, -100.0f}, {576.0f, 5000.0f});   // from tile 97
  EXPECT_FALSE(Covers(coverage, wide)) << "tiles 94 to 96, in the middle word, are open";
  EXPECT_TRUE(Covers(coverage, {{300, 12}, {560, 12}, {300, 30}}));
  EXPECT_TRUE(Covers(coverage, {{590, 12}, {1000, 12}, {590, 30}}));
}

}  // namespace
}  // namespace engine
