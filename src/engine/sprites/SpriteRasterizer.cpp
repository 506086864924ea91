/*
 * Paints shapes as signed distance fields. Rasterize sizes a float canvas and goes through the
 * shapes in order, giving Paint a distance function and bounds for each; Paint turns the distance
 * at every pixel centre into coverage, and Canvas blends it over what is there. Glyphs instead
 * take their coverage from the glyph source. Shapes are in sprite pixels and the canvas in image
 * pixels, with `scale` converting between them. ToImage comes last and returns to 8 bits and
 * straight alpha.
 */
#include "engine/sprites/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/sprites/IGlyphSource.h"

namespace engine {
namespace {

// Premultiplied RGBA floats while painting.
class Canvas {
 public:
  Canvas(int width, int height)
      : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height * 4, 0.0f) {}

  int Width() const { return _width; }
  int Height() const { return _height; }

  // Source-over blending on premultiplied values: red at coverage 0.5 on an empty pixel stores 0.5
  // in both red and alpha. Coverage is clamped here, so callers may pass values outside 0 to 1,
  // but x and y are not checked and must lie on the canvas.
  void Blend(int x, int y, const Color& color, float coverage) {
    const float a = color.w * std::clamp(coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    float* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    p[0] = color.x * a + p[0] * (1.0f - a);
    p[1] = color.y * a + p[1] * (1.0f - a);
    p[2] = color.z * a + p[2] * (1.0f - a);
    p[3] = a + p[3] * (1.0f - a);
  }

  Image ToImage() const {
    Image image{_width, _height, std::vector<std::uint8_t>(_pixels.size())};
    const auto byte = [](float v) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (size_t i = 0; i < _pixels.size(); i += 4) {
      const float a = _pixels[i + 3];
      // Divides by alpha to undo the premultiplication; an untouched pixel has alpha 0 and becomes
      // transparent black instead of dividing by zero.
      for (size_t c = 0; c < 3; ++c) image.rgba[i + c] = byte(a > 0.0f ? _pixels[i + c] / a : 0.0f);
      image.rgba[i + 3] = byte(a);
    }
    return image;
  }

 private:
  int _width;
  int _height;
  std::vector<float> _pixels;
};

// Projects p onto the line and clamps to the ends, which gives strokes round caps and joins. Two
// equal points have no direction, so t is 0 and the distance is to that point.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  const float t =
      lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}

// Negative inside. Even-odd inside test, so any simple polygon works whatever its winding.
float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& points) {
  float distance = 1e30f;
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is included.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const glm::vec2 a = points[j], b = points[i];
    distance = std::min(distance, SegmentDistance(p, a, b));
    // Counts edges crossed by a ray towards +x. The strict test on both ends counts a vertex at
    // the ray's height once, and skips horizontal edges, so the division never sees a.y == b.y.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
      inside = !inside;
  }
  return inside ? -distance : distance;
}

float PolylineDistance(glm::vec2 p, const std::vector<glm::vec2>& points, bool closed) {
  float distance = 1e30f;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    distance = std::min(distance, SegmentDistance(p, points[i], points[i + 1]));
  if (closed) distance = std::min(distance, SegmentDistance(p, points.back(), points.front()));
  return distance;
}

// The radius is capped at half the shorter side: a 100 by 40 rect with radius 30 uses 20. At its
// centre q is (-30, 0), so the result is 0 + 0 - 20 = -20, the distance to the nearest edge.
float RoundRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 size, float radius) {
  const glm::vec2 half = size * 0.5f;
  const float r = std::min({radius, half.x, half.y});
  const glm::vec2 q = glm::abs(p - (min + half)) - half + glm::vec2(r);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

std::vector<glm::vec2> ArcPoints(const SpriteShape& arc) {
  const float sweep = arc.toDegrees - arc.fromDegrees;
  // One segment per 5 degrees or less: a sweep of 180 gives 36 steps and 37 points. At least two
  // steps keep the list filled for a zero sweep.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / 5.0f)));
  std::vector<glm::vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const float angle =
        glm::radians(arc.fromDegrees + sweep * static_cast<float>(i) / static_cast<float>(steps));
    // The sine is negated because y points down, so growing angles turn counter-clockwise as seen.
    points.push_back(arc.center + arc.radius * glm::vec2(std::cos(angle), -std::sin(angle)));
  }
  return points;
}

struct Bounds {
  glm::vec2 min, max;
};

// Needs at least one point; parsing and ArcPoints both guarantee more.
Bounds PointBounds(const std::vector<glm::vec2>& points) {
  Bounds b{points.front(), points.front()};
  for (glm::vec2 p : points) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

// Paints `distance` (signed, sprite pixels, negative inside) over the shape's bounds.
void Paint(Canvas& canvas, const SpriteShape& shape, Bounds bounds, float scale,
           const std::function<float(glm::vec2)>& distance, bool hasInside) {
  const float halfStroke = shape.stroke ? shape.strokeWidth * 0.5f : 0.0f;
  // Two image pixels beyond the stroke leave room for the soft edge, which reaches half a pixel
  // outside the outline.
  const float margin = halfStroke + 2.0f / scale;
  const int x0 = std::max(0, static_cast<int>(std::floor((bounds.min.x - margin) * scale)));
  const int y0 = std::max(0, static_cast<int>(std::floor((bounds.min.y - margin) * scale)));
  const int x1 =
      std::min(canvas.Width(), static_cast<int>(std::ceil((bounds.max.x + margin) * scale)));
  const int y1 =
      std::min(canvas.Height(), static_cast<int>(std::ceil((bounds.max.y + margin) * scale)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / scale;
      const float d = distance(p) * scale;  // in image pixels
      // Coverage falls from 1 to 0 across one pixel: d = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5
      // gives 0.
      if (hasInside && shape.fill) canvas.Blend(x, y, *shape.fill, 0.5f - d);
      // Painted after the fill and centred on the outline, so it covers the fill's edge. With
      // width 4 and scale 2 the half width is 4 image pixels, and coverage is 0.5 at d = 4.
      if (shape.stroke)
        canvas.Blend(x, y, *shape.stroke, 0.5f - (std::abs(d) - halfStroke * scale));
    }
  }
}

void PaintGlyph(Canvas& canvas, const SpriteShape& glyph, float scale, IGlyphSource& glyphs) {
  // Requested at the final pixel height, so the coverage is copied one to one without resampling.
  const Image text = glyphs.RenderText(glyph.text, glyph.size * scale);
  const int left = static_cast<int>(std::lround(glyph.center.x * scale - text.width * 0.5f));
  const int top = static_cast<int>(std::lround(glyph.center.y * scale - text.height * 0.5f));
  for (int y = 0; y < text.height; ++y) {
    for (int x = 0; x < text.width; ++x) {
      const int cx = left + x, cy = top + y;
      // The text may hang over the canvas edge, and Blend does no bounds check.
      if (cx < 0 || cy < 0 || cx >= canvas.Width() || cy >= canvas.Height()) continue;
      canvas.Blend(cx, cy, *glyph.fill, text.Pixel(x, y)[3] / 255.0f);
    }
  }
}

}  // namespace

Image SpriteRasterizer::Rasterize(const SpriteDescription& sprite, float scale,
                                  IGlyphSource* glyphs) {
  // At least one pixel each way, even when a small scale rounds a side to 0.
  Canvas canvas(std::max(1, static_cast<int>(std::lround(sprite.size.x * scale))),
                std::max(1, static_cast<int>(std::lround(sprite.size.y * scale))));
  using Type = SpriteShape::Type;
  for (const SpriteShape& shape : sprite.shapes) {
    switch (shape.type) {
      case Type::Circle:
        Paint(
            canvas, shape, {shape.center - shape.radius, shape.center + shape.radius}, scale,
            [&](glm::vec2 p) { return glm::length(p - shape.center) - shape.radius; }, true);
        break;
      case Type::Rect:
        Paint(
            canvas, shape, {shape.rectMin, shape.rectMin + shape.rectSize}, scale,
            [&](glm::vec2 p) {
              return RoundRectDistance(p, shape.rectMin, shape.rectSize, shape.radius);
            },
            true);
        break;
      case Type::Polygon:
        Paint(
            canvas, shape, PointBounds(shape.points), scale,
            [&](glm::vec2 p) { return PolygonDistance(p, shape.points); }, true);
        break;
      case Type::Line:
        Paint(
            canvas, shape, PointBounds(shape.points), scale,
            [&](glm::vec2 p) { return PolylineDistance(p, shape.points, shape.closed); }, false);
        break;
      case Type::Arc: {
        // Computed once before painting, as the distance function runs for every pixel in the
        // bounds.
        const std::vector<glm::vec2> points = ArcPoints(shape);
        Paint(
            canvas, shape, PointBounds(points), scale,
            [&](glm::vec2 p) { return PolylineDistance(p, points, false); }, false);
        break;
      }
      case Type::Glyph:
        if (glyphs) PaintGlyph(canvas, shape, scale, *glyphs);
        break;
    }
  }
  return canvas.ToImage();
}

}  // namespace engine
