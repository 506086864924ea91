/*
 * Turns sprite JSON into checked SpriteDescription values. Load parses the file and hands the
 * result to Parse, which checks the size and the slice margins and then has ParseShape build each
 * entry of "shapes" through a reader of its own. Faults go through the reader's Fail under the key
 * at fault, and the code relies on that call not returning. Because the limits are enforced here,
 * painting code can use the values without testing them again.
 */
#include "engine/sprites/SpriteDescription.h"

#include <cmath>
#include <stdexcept>

#include "engine/content/ContentError.h"
#include "engine/content/JsonObjectReader.h"

namespace engine {
namespace {

// Far beyond any sprite, near enough that painting arithmetic stays finite.
constexpr float kMaxCoordinate = 16384.0f;
constexpr float kMaxDegrees = 3600.0f;

// The type test comes first because get<double> throws on a non-number. Comparing as double tests
// the value before it is narrowed to float.
bool IsCoordinate(const nlohmann::json& value) {
  return value.is_number() && std::abs(value.get<double>()) <= kMaxCoordinate;
}

// `key` only labels faults and `value` is passed separately, so a point inside a list can be
// reported under its indexed name.
glm::vec2 ReadPoint(const JsonObjectReader& reader, std::string_view key,
                    const nlohmann::json& value, bool bounded = true) {
  // The length is tested before the elements, since indexing a const JSON array past its end is
  // undefined.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    reader.Fail(key, "must be a point [x, y]");
  }
  if (bounded && (!IsCoordinate(value[0]) || !IsCoordinate(value[1]))) {
    reader.Fail(key, "coordinates must be within -16384 to 16384");
  }
  return {value[0].get<float>(), value[1].get<float>()};
}

glm::vec2 Point(const JsonObjectReader& reader, std::string_view key) {
  return ReadPoint(reader, key, reader.Array(key));
}

// Each point is checked under a key such as "points[2]". The count is tested last, so a malformed
// point is reported ahead of a list that is too short.
std::vector<glm::vec2> Points(const JsonObjectReader& reader, std::string_view key,
                              size_t atLeast) {
  const nlohmann::json& list = reader.Array(key);
  std::vector<glm::vec2> points;
  for (size_t i = 0; i < list.size(); ++i) {
    points.push_back(ReadPoint(reader, std::string(key) + "[" + std::to_string(i) + "]", list[i]));
  }
  if (points.size() < atLeast) {
    reader.Fail(key, "needs at least " + std::to_string(atLeast) + " points");
  }
  return points;
}

// An absent key gives nullopt, meaning the shape has no fill or no stroke. A malformed colour is
// reported again through the reader, so the fault names the key.
std::optional<Color> OptionalColor(const JsonObjectReader& reader, std::string_view key) {
  if (!reader.Has(key)) return std::nullopt;
  const std::string text = reader.String(key);
  try {
    return ColorFromHex(text);
  } catch (const std::invalid_argument& e) {
    reader.Fail(key, e.what());
  }
}

SpriteShape::Type ParseType(const JsonObjectReader& reader) {
  const std::string type = reader.String("type");
  if (type == "circle") return SpriteShape::Type::Circle;
  if (type == "rect") return SpriteShape::Type::Rect;
  if (type == "polygon") return SpriteShape::Type::Polygon;
  if (type == "line") return SpriteShape::Type::Line;
  if (type == "arc") return SpriteShape::Type::Arc;
  if (type == "glyph") return SpriteShape::Type::Glyph;
  reader.Fail("type", "unknown shape \"" + type + "\" (circle, rect, polygon, line, arc, glyph)");
}

SpriteShape ParseShape(const JsonObjectReader& reader) {
  SpriteShape shape;
  shape.type = ParseType(reader);
  shape.fill = OptionalColor(reader, "fill");
  shape.stroke = OptionalColor(reader, "stroke");
  // Read for every type, even without a stroke; the member's own default of 4 is the fallback.
  shape.strokeWidth = reader.NumberIn("width", 0.0f, 1000.0f, shape.strokeWidth);
  using Type = SpriteShape::Type;
  switch (shape.type) {
    case Type::Circle:
      shape.center = Point(reader, "center");
      shape.radius = reader.NumberIn("radius", 0.0f, 10000.0f);
      break;
    case Type::Rect: {
      const nlohmann::json& rect = reader.Array("rect");
      // The size test leads the chain, so the indexing after it stays inside the array.
      if (rect.size() != 4 || !rect[0].is_number() || !rect[1].is_number() ||
          !rect[2].is_number() || !rect[3].is_number() || rect[2].get<float>() < 0 ||
          rect[3].get<float>() < 0) {
        reader.Fail("rect", "must be [x, y, width, height] with a width and height of 0 or more");
      }
      // Each number is bounded by itself, so x = 16384 with a width of 16384 passes and the right
      // edge lies at 32768.
      if (!IsCoordinate(rect[0]) || !IsCoordinate(rect[1]) || !IsCoordinate(rect[2]) ||
          !IsCoordinate(rect[3])) {
        reader.Fail("rect", "coordinates must be within -16384 to 16384");
      }
      shape.rectMin = {rect[0].get<float>(), rect[1].get<float>()};
      shape.rectSize = {rect[2].get<float>(), rect[3].get<float>()};
      // Corner radius with a fallback of 0, which gives square corners. It may exceed half the
      // rect here; RoundRectDistance caps it when painting.
      shape.radius = reader.NumberIn("radius", 0.0f, 10000.0f, 0.0f);
      break;
    }
    case Type::Polygon:
      shape.points = Points(reader, "points", 3);
      break;
    case Type::Line:
      shape.points = Points(reader, "points", 2);
      shape.closed = reader.Bool("closed", false);
      break;
    case Type::Arc:
      shape.center = Point(reader, "center");
      shape.radius = reader.NumberIn("radius", 0.0f, 10000.0f);
      shape.fromDegrees = reader.NumberIn("from", -kMaxDegrees, kMaxDegrees);
      shape.toDegrees = reader.NumberIn("to", -kMaxDegrees, kMaxDegrees);
      break;
    case Type::Glyph:
      shape.text = reader.String("text");
      if (shape.text.empty()) reader.Fail("text", "must not be empty");
      shape.center = Point(reader, "center");
      shape.size = reader.NumberIn("size", 1.0f, 10000.0f);
      break;
  }
  const bool strokeOnly = shape.type == Type::Line || shape.type == Type::Arc;
  if (strokeOnly && shape.fill)
    reader.Fail("fill", "a line or arc has no inside to fill; use \"stroke\"");
  // Together with the next check this guarantees that a parsed glyph has a fill, which PaintGlyph
  // dereferences without testing.
  if (shape.type == Type::Glyph && shape.stroke) reader.Fail("stroke", "a glyph is filled only");
  // For a line or arc a fill has already been rejected, so what is missing can only be the stroke,
  // and the fault is put under that key.
  if (!shape.fill && !shape.stroke)
    reader.Fail(strokeOnly ? "stroke" : "fill", "missing (the shape would be invisible)");
  reader.Finish();
  return shape;
}

}  // namespace

SpriteDescription SpriteDescription::Parse(const nlohmann::json& json, const std::string& source) {
  const JsonObjectReader root(json, source);
  SpriteDescription sprite;
  sprite.size = ReadPoint(root, "size", root.Array("size"), false);  // bounded more tightly below
  // Written as a negated "all in range" test, so a NaN would fail it too.
  if (!(sprite.size.x >= 1.0f && sprite.size.y >= 1.0f && sprite.size.x <= 4096.0f &&
        sprite.size.y <= 4096.0f)) {
    root.Fail("size", "width and height must be 1 to 4096 pixels");
  }
  if (root.Has("slice")) {
    const nlohmann::json& slice = root.Array("slice");
    if (slice.size() != 4) root.Fail("slice", "must be [left, top, right, bottom]");
    for (size_t i = 0; i < 4; ++i) {
      if (!slice[i].is_number() || slice[i].get<float>() < 0)
        root.Fail("slice", "margins must be numbers of 0 or more");
      sprite.slice[i] = slice[i].get<float>();
    }
    // Opposite margins may use up the whole side but not more: on a 128 wide sprite 64 + 64 passes
    // and leaves no middle, while 64 + 65 fails.
    if (sprite.slice[0] + sprite.slice[2] > sprite.size.x ||
        sprite.slice[1] + sprite.slice[3] > sprite.size.y) {
      root.Fail("slice", "margins are larger than the sprite");
    }
  }
  const size_t count = root.Array("shapes").size();
  for (size_t i = 0; i < count; ++i) sprite.shapes.push_back(ParseShape(root.Element("shapes", i)));
  root.Finish();
  return sprite;
}

SpriteDescription SpriteDescription::Load(const std::filesystem::path& file,
                                          const std::string& source) {
  // The same name goes to the file reader and to Parse, so both report faults under one source.
  const std::string shown = source.empty() ? file.string() : source;
  return Parse(JsonObjectReader::ParseFile(file, shown), shown);
}

}  // namespace engine
