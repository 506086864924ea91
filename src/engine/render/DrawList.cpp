#include "engine/render/DrawList.h"

#include <utility>

namespace engine {

void DrawList::Clear() {
  _commands.clear();
  _vertices.clear();
  _sprites.clear();
  _texts.clear();
}

void DrawList::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  const std::span<DrawVertex> corners = AddTriangles(1);
  corners[0] = a;
  corners[1] = b;
  corners[2] = c;
}

std::span<DrawVertex> DrawList::AddTriangles(size_t count) {
  // Consecutive triangles share one command so the backend can draw them in one call.
  if (_commands.empty() || _commands.back().kind != Kind::Triangles) {
    _commands.push_back({Kind::Triangles, static_cast<std::uint32_t>(_vertices.size()), 0});
  }
  const size_t first = _vertices.size();
  _vertices.resize(first + count * 3);
  _commands.back().count += static_cast<std::uint32_t>(count * 3);
  return {_vertices.data() + first, count * 3};
}

void DrawList::AddQuad(const DrawVertex& topLeft, const DrawVertex& topRight,
                       const DrawVertex& bottomRight, const DrawVertex& bottomLeft) {
  AddTriangle(topLeft, topRight, bottomRight);
  AddTriangle(topLeft, bottomRight, bottomLeft);
}

void DrawList::AddRect(const ScreenRect& rect, const Color& color) {
  const float right = rect.x + rect.width;
  const float bottom = rect.y + rect.height;
  const Rgba8 c = ToRgba8(color);
  AddQuad({{rect.x, rect.y}, c}, {{right, rect.y}, c}, {{right, bottom}, c}, {{rect.x, bottom}, c});
}

void DrawList::AddSprite(SpriteDraw sprite) {
  _commands.push_back({Kind::Sprite, static_cast<std::uint32_t>(_sprites.size()), 1});
  _sprites.push_back(std::move(sprite));
}

void DrawList::AddText(TextDraw text) {
  _commands.push_back({Kind::Text, static_cast<std::uint32_t>(_texts.size()), 1});
  _texts.push_back(std::move(text));
}

}  // namespace engine
