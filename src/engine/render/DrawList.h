#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// A rectangle in logical screen pixels, origin top-left, y down (the drawing convention).
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

struct DrawVertex {
  glm::vec2 position;  // logical screen pixels, y down
  Rgba8 color;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a partial fill starts. Horizontal: Left or Right. Vertical: Bottom or Top.
// Radial360: the edge the sweep starts from.
enum class FillOrigin { Bottom, Right, Top, Left };

struct SpriteDraw {
  std::string sprite;  // name of a sprite in content/sprites/ (the file name without .json)
  ScreenRect rect;
  Color color = kWhite;  // multiplies the sprite's own colours
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;  // 0..1; 1 draws the whole sprite (nine-sliced if it has slices)
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;     // Radial360 only
  float rotationDegrees = 0.0f;  // counter-clockwise as seen, about the rect's centre
};

enum class TextAlign { Start, Center, End };  // left/top, centre, right/bottom

struct TextDraw {
  std::string text;  // UTF-8
  ScreenRect rect;
  float size = 48.0f;  // font pixel height in logical pixels
  Color color = kWhite;
  TextAlign horizontal = TextAlign::Center;
  TextAlign vertical = TextAlign::Center;
  bool wrap = false;  // break lines at the rect's width
  bool bold = false;
  float outlineWidth = 0.0f;  // logical pixels; 0 draws no outline
  Color outlineColor = kBlack;
};

// One frame's picture in painter's order: later items cover earlier ones. Nothing is clipped.
// Filled each frame by the scene renderer (3D part first) and then the UI; the platform draws it.
class DrawList {
 public:
  enum class Kind : std::uint8_t { Triangles, Sprite, Text };
  struct Command {
    Kind kind;
    std::uint32_t first;  // Triangles: first vertex; Sprite/Text: index into Sprites()/Texts()
    std::uint32_t count;  // Triangles: vertex count (a multiple of 3); otherwise 1
  };

  void Clear();

  // Colour to clear the screen with before the first item.
  void SetBackground(const Color& color) { _background = color; }
  const Color& Background() const { return _background; }

  void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
  // Room for `count` triangles (three corners each) for the caller to fill; valid until the
  // list changes again.
  std::span<DrawVertex> AddTriangles(size_t count);
  void AddQuad(const DrawVertex& topLeft, const DrawVertex& topRight, const DrawVertex& bottomRight,
               const DrawVertex& bottomLeft);
  void AddRect(const ScreenRect& rect, const Color& color);
  void AddSprite(SpriteDraw sprite) { AddSprite() = std::move(sprite); }
  void AddText(TextDraw text) { AddText() = std::move(text); }
  // A new item with default values to fill in. Its strings keep the room they had in earlier
  // frames, so a list that is refilled every frame stops allocating.
  SpriteDraw& AddSprite();
  TextDraw& AddText();

  const std::vector<Command>& Commands() const { return _commands; }
  std::span<const DrawVertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
  std::span<const SpriteDraw> Sprites() const { return {_sprites.data(), _spriteCount}; }
  std::span<const TextDraw> Texts() const { return {_texts.data(), _textCount}; }
  size_t TriangleCount() const { return _vertexCount / 3; }

 private:
  Color _background = kBlack;
  std::vector<Command> _commands;
  // Past the count are earlier frames' corners: a frame writes over them instead of clearing
  // room for its own.
  std::vector<DrawVertex> _vertices;
  std::size_t _vertexCount = 0;
  // Items past the counts are last frames', kept for their strings' room.
  std::vector<SpriteDraw> _sprites;
  std::vector<TextDraw> _texts;
  std::size_t _spriteCount = 0;
  std::size_t _textCount = 0;
};

}  // namespace engine
