#include "engine/render/DrawList.h"

#include <algorithm>
#include <utility>

namespace engine {

void DrawList::Clear() {
  _commands.clear();
  _vertexCount = 0;
  _spriteCount = 0;
  _textCount = 0;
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
    _commands.push_back({Kind::Triangles, static_cast<std::uint32_t>(_vertexCount), 0});
  }
  const size_t first = _vertexCount;
  const size_t needed = first + count * 3;
  // Grown by half again at least: a list filled from empty each frame would otherwise grow to
  // each new largest frame exactly, and allocate at every one.
  if (needed > _vertices.size()) _vertices.resize(std::max(needed, _vertices.size() * 3 / 2));
  _vertexCount = needed;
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

namespace {

// The next slot of `items`, reset to defaults but for the room of its string.
template <class Item>
Item& NextSlot(std::vector<Item>& items, std::size_t& count, std::string Item::*text) {
  if (count == items.size()) items.emplace_back();
  Item& slot = items[count++];
  std::string room = std::move(slot.*text);
  room.clear();
  slot = Item{};
  slot.*text = std::move(room);
  return slot;
}

}  // namespace

SpriteDraw& DrawList::AddSprite() {
  _commands.push_back({Kind::Sprite, static_cast<std::uint32_t>(_spriteCount), 1});
  return NextSlot(_sprites, _spriteCount, &SpriteDraw::sprite);
}

TextDraw& DrawList::AddText() {
  _commands.push_back({Kind::Text, static_cast<std::uint32_t>(_textCount), 1});
  return NextSlot(_texts, _textCount, &TextDraw::text);
}

}  // namespace engine
