#include "engine/render/ScreenCoverage.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float kPerTile = ScreenCoverage::kPerTile;

// The first tile at or after a coordinate and the tile holding it, for coordinates not below 0.
int TileFrom(float coordinate) {
  const float tiles = coordinate * kPerTile;
  const int whole = static_cast<int>(tiles);
  return whole + (static_cast<float>(whole) < tiles ? 1 : 0);
}
int TileOf(float coordinate) { return static_cast<int>(coordinate * kPerTile); }

}  // namespace

void ScreenCoverage::Reset(glm::vec2 screenSize) {
  _columns = std::max(0, TileFrom(screenSize.x));
  _rows = std::max(0, TileFrom(screenSize.y));
  _size = screenSize;
  _lastColumn = static_cast<unsigned>(std::max(0, _columns - 1));
  _lastRow = static_cast<unsigned>(std::max(0, _rows - 1));
  _wordsPerRow = static_cast<std::size_t>(_columns + 63) / 64;
  _covered.assign(_wordsPerRow * static_cast<std::size_t>(std::max(_rows, 1)), 0);
}

bool ScreenCoverage::CoversAcrossWords(const std::uint64_t* row, const std::uint64_t* end,
                                       unsigned x0, unsigned x1) const {
  const unsigned w0 = x0 >> 6, w1 = x1 >> 6;
  const std::uint64_t firstWanted = Bits(x0 & 63, 63), lastWanted = Bits(0, x1 & 63);
  for (; row < end; row += _wordsPerRow) {
    if ((row[w0] & firstWanted) != firstWanted || (row[w1] & lastWanted) != lastWanted)
      return false;
    for (unsigned w = w0 + 1; w < w1; ++w) {
      if (row[w] != ~std::uint64_t{0}) return false;
    }
  }
  return true;
}

void ScreenCoverage::Mark(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // Corners from top to bottom: the long side runs from the first to the last, the short
  // sides meet at the middle one.
  if (b.y < a.y) std::swap(a, b);
  if (c.y < b.y) std::swap(b, c);
  if (b.y < a.y) std::swap(a, b);
  // Rows of tiles wholly within the triangle's height, on the screen.
  const int first = a.y > 0.0f ? TileFrom(std::min(a.y, _size.y)) : 0;
  const int last = c.y > 0.0f ? TileOf(std::min(c.y, _size.y)) - 1 : -1;
  if (first > last) return;
  const float longSlope = (c.x - a.x) / (c.y - a.y);
  const float upperSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
  const float lowerSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.0f;
  // A hair inside, so rounding never counts a tile the triangle only nearly fills.
  constexpr float kInside = 0.01f;
  const auto spanAt = [&](float y) {
    const float along = a.x + (y - a.y) * longSlope;
    const float other = y < b.y ? a.x + (y - a.y) * upperSlope : b.x + (y - b.y) * lowerSlope;
    return std::pair{std::min(along, other), std::max(along, other)};
  };
  auto above = spanAt(static_cast<float>(first) * kTile);
  std::uint64_t* row = _covered.data() + static_cast<std::size_t>(first) * _wordsPerRow;
  for (int y = first; y <= last; ++y, row += _wordsPerRow) {
    const auto below = spanAt(static_cast<float>(y + 1) * kTile);
    // The triangle is convex: a tile is inside when its four corners are. Its sides may bend at
    // the middle corner, within the row, but only outward.
    const float left = std::max(above.first, below.first) + kInside;
    const float right = std::min(above.second, below.second) - kInside;
    above = below;
    if (right - left < kTile) continue;
    const int x0 = left > 0.0f ? TileFrom(std::min(left, _size.x)) : 0;
    const int x1 = right > 0.0f ? TileOf(std::min(right, _size.x)) - 1 : -1;
    if (x0 > x1) continue;
    const auto from = static_cast<unsigned>(x0), to = static_cast<unsigned>(x1);
    for (unsigned w = from >> 6; w <= to >> 6; ++w)
      row[w] |= Bits(w == from >> 6 ? from & 63 : 0, w == to >> 6 ? to & 63 : 63);
  }
}

}  // namespace engine
