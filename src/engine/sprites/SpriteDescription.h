#pragma once

#include <array>
#include <filesystem>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// A small vector picture, rasterised once at start. File format (content/sprites/*.json),
// coordinates in sprite pixels from the top-left, y down:
//   { "size": [128, 128],
//     "slice": [24, 24, 24, 24],   optional nine-slice margins left, top, right, bottom: the
//                                  corners keep their size when the sprite is stretched
//     "shapes": [                  painted in order
//       { "type": "circle", "center": [64, 64], "radius": 50, "fill": "#ffcc00" },
//       { "type": "rect", "rect": [x, y, w, h], "radius": 12, "fill": ..., "stroke": ... },
//       { "type": "polygon", "points": [[x, y], ...], "fill": ... },
//       { "type": "line", "points": [[x, y], ...], "closed": false, "stroke": ..., "width": 6 },
//       { "type": "arc", "center": [x, y], "radius": r, "from": 0, "to": 180, "stroke": ... },
//       { "type": "glyph", "text": "$", "center": [x, y], "size": 64, "fill": ... } ] }
// Every shape has a "fill" colour, a "stroke" colour (with "width", default 4), or both;
// lines and arcs only stroke. Arc angles are degrees counter-clockwise from +x as seen.
struct SpriteShape {
  enum class Type { Circle, Rect, Polygon, Line, Arc, Glyph };
  Type type = Type::Circle;
  std::optional<Color> fill;
  std::optional<Color> stroke;
  float strokeWidth = 4.0f;
  glm::vec2 center{0.0f, 0.0f};
  float radius = 0.0f;  // circle, arc, rect corners
  glm::vec2 rectMin{0.0f, 0.0f};
  glm::vec2 rectSize{0.0f, 0.0f};
  std::vector<glm::vec2> points;  // polygon, line
  bool closed = false;            // line
  float fromDegrees = 0.0f;       // arc
  float toDegrees = 0.0f;
  std::string text;   // glyph
  float size = 0.0f;  // glyph pixel height
};

struct SpriteDescription {
  glm::vec2 size{0.0f, 0.0f};
  std::array<float, 4> slice{0.0f, 0.0f, 0.0f, 0.0f};  // left, top, right, bottom
  std::vector<SpriteShape> shapes;

  bool IsSliced() const { return slice[0] + slice[1] + slice[2] + slice[3] > 0.0f; }

  // `source` names the file in fault messages. Throws ContentError.
  static SpriteDescription Parse(const nlohmann::json& json, const std::string& source);
  static SpriteDescription Load(const std::filesystem::path& file,
                                const std::string& source = {});  // source: file
};

}  // namespace engine
