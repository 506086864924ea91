/*
 * Draws small sprites from JSON and reads single pixels back to check where shapes land and in
 * which colour. Draw parses and rasterizes in one step, At turns a pixel into an Rgba that
 * compares and prints, and BlockGlyphs takes the place of a font. Rows count from the top, and
 * pixel n covers n to n + 1.
 */
#include <gtest/gtest.h>

#include "engine/sprites/IGlyphSource.h"
#include "engine/sprites/SpriteRasterizer.h"

namespace engine {
namespace {

using nlohmann::json;

// Holds ints because a stream prints an 8-bit value as a character, which would make failure
// output unreadable.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

Rgba At(const Image& image, int x, int y) {
  const std::uint8_t* p = image.Pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

Image Draw(const char* doc, float scale = 1.0f, IGlyphSource* glyphs = nullptr) {
  return SpriteRasterizer::Rasterize(SpriteDescription::Parse(json::parse(doc), "test.json"), scale,
                                     glyphs);
}

// The clear probes in column 20 lie just past the radius of 15. Row 2 has its centre at 2.5, which
// is 17.5 above the middle, and row 36 has it at 36.5, which is 16.5 below.
TEST(SpriteRasterizerTest, FillsInsideLeavesOutsideClearAndSmoothsTheEdge) {
  const Image image = Draw(R"({"size": [40, 40], "shapes": [
      {"type": "circle", "center": [20, 20], "radius": 15, "fill": "#ff0000"}]})");
  ASSERT_EQ(image.width, 40);
  ASSERT_EQ(image.height, 40);
  EXPECT_EQ(At(image, 20, 20), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(image, 1, 1).a, 0);
  EXPECT_EQ(At(image, 20, 2).a, 0);
  const int edge = At(image, 34, 20).a;  // the pixel centre 34.5 lies 0.5 inside the rim
  EXPECT_GT(edge, 0);
  EXPECT_LE(edge, 255);
  EXPECT_EQ(At(image, 20, 36).a, 0);
}

TEST(SpriteRasterizerTest, LaterShapesCoverEarlierOnesAndStrokesSitOnTheOutline) {
  const Image image = Draw(R"({"size": [40, 40], "shapes": [
      {"type": "rect", "rect": [0, 0, 40, 40], "fill": "#0000ff"},
      {"type": "rect", "rect": [10, 10, 20, 20], "fill": "#00ff00", "stroke": "#000000", "width": 4},
      {"type": "polygon", "points": [[18, 18], [22, 18], [20, 22]], "fill": "#ffffff80"}]})");
  EXPECT_EQ(At(image, 2, 2), (Rgba{0, 0, 255, 255}));    // background only
  EXPECT_EQ(At(image, 14, 20), (Rgba{0, 255, 0, 255}));  // inner green
  EXPECT_EQ(At(image, 10, 20), (Rgba{0, 0, 0, 255}));    // on the stroke (x 8..12)
  EXPECT_EQ(At(image, 7, 20), (Rgba{0, 0, 255, 255}));   // just outside the stroke
  // Alpha 80 in hex is 128 of 255, so red rises from 0 to about 128 while green stays at 255. The
  // triangle still spans x 19 to 21 at y 20, so this pixel lies wholly inside it.
  const Rgba blended = At(image, 20, 19);                // half-white over green
  EXPECT_NEAR(blended.r, 128, 2);
  EXPECT_NEAR(blended.g, 255, 1);
  EXPECT_EQ(blended.a, 255);
}

// A line of width 4 at y 5 covers y 3 to 7, so row 5 is full and row 10 clear. The arc has radius
// 8 about y 30 and width 2, so its top covers y 21 to 23.
TEST(SpriteRasterizerTest, LinesAndArcsStrokeOnlyAlongTheirPath) {
  const Image image = Draw(R"({"size": [40, 40], "shapes": [
      {"type": "line", "points": [[0, 5], [40, 5]], "stroke": "#ffffff", "width": 4},
      {"type": "arc", "center": [20, 30], "radius": 8, "from": 0, "to": 180, "stroke": "#ff0000", "width": 2}]})");
  EXPECT_EQ(At(image, 20, 5).a, 255);
  EXPECT_EQ(At(image, 20, 10).a, 0);
  EXPECT_EQ(At(image, 20, 22), (Rgba{255, 0, 0, 255}));  // top of the arc: y-down, so up is -y
  EXPECT_EQ(At(image, 20, 38).a, 0);                     // the bottom half is not drawn
  EXPECT_EQ(At(image, 20, 30).a, 0);                     // nor the inside
}

// Scale 3 moves the top of the rect from y 10 to y 30, so row 25 is clear and row 35 is painted.
TEST(SpriteRasterizerTest, ScaleMakesALargerPictureOfTheSameShape) {
  const Image image = Draw(R"({"size": [10, 20], "shapes": [
      {"type": "rect", "rect": [0, 10, 10, 10], "fill": "#ffffff"}]})",
                           3.0f);
  ASSERT_EQ(image.width, 30);
  ASSERT_EQ(image.height, 60);
  EXPECT_EQ(At(image, 15, 25).a, 0);
  EXPECT_EQ(At(image, 15, 35).a, 255);
}

class BlockGlyphs : public IGlyphSource {
 public:
  // The block is opaque white and half as wide as it is high, so any other colour in the picture
  // must come from the fill. A height of 20 gives 10 by 20 pixels of four bytes, 800 in all.
  Image RenderText(const std::string& text, float pixelHeight) override {
    lastText = text;
    const int h = static_cast<int>(pixelHeight);
    return {h / 2, h, std::vector<std::uint8_t>(static_cast<size_t>(h / 2) * h * 4, 255)};
  }
  std::string lastText;
};

TEST(SpriteRasterizerTest, GlyphsArePaintedCentredInTheirColour) {
  BlockGlyphs glyphs;
  const char* doc = R"({"size": [40, 40], "shapes": [
      {"type": "glyph", "text": "7", "center": [20, 20], "size": 20, "fill": "#ffff00"}]})";
  const Image image = Draw(doc, 1.0f, &glyphs);
  EXPECT_EQ(glyphs.lastText, "7");
  EXPECT_EQ(At(image, 20, 20), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(At(image, 15, 11), (Rgba{255, 255, 0, 255}));  // the block spans x 15..24, y 10..29
  EXPECT_EQ(At(image, 14, 20).a, 0);
  EXPECT_EQ(At(image, 25, 20).a, 0);
  EXPECT_EQ(Draw(doc).Pixel(20, 20)[3], 0) << "without a glyph source nothing is painted";
}

}  // namespace
}  // namespace engine
