#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// The screen in square tiles, each marked once an opaque triangle covers all of it. Filled from
// the nearest triangle to the farthest, it tells which triangles a painter would paint over
// entirely: every point of such a triangle lies in tiles that nearer ones fill. Coverage by
// several triangles together is not seen, so what it says is hidden always is.
class ScreenCoverage {
 public:
  // Logical pixels a side (three window pixels): big triangles (a mark's face, the ground)
  // fill many, and a frame's tiles are few enough to test and mark cheaply.
  static constexpr float kTile = 6.0f;
  static constexpr float kPerTile = 1.0f / kTile;
  // Smaller triangles (a capsule's faces, a ring's side) fill few tiles or none: marking them
  // costs more than it finds. The big ones (a mark's faces, the ground's) do most of the covering.
  static constexpr float kMarkedArea = 1024.0f;

  // Nothing covered, on a screen of this size (logical pixels, y down).
  void Reset(glm::vec2 screenSize);
  // True when every tile on the screen that the rectangle from `low` to `high` touches is
  // covered, and for a rectangle wholly beside the screen. Inline: it runs for every triangle
  // of a frame.
  [[nodiscard]] bool Covers(glm::vec2 low, glm::vec2 high) const {
    if (high.x < 0.0f || high.y < 0.0f || low.x > _size.x || low.y > _size.y) return true;
    const glm::vec2 from = glm::clamp(low, glm::vec2(0.0f), _size) * kPerTile;
    const glm::vec2 to = glm::clamp(high, glm::vec2(0.0f), _size) * kPerTile;
    const auto x0 = static_cast<unsigned>(from.x);
    const auto x1 = std::min(_lastColumn, static_cast<unsigned>(to.x));
    const auto y0 = static_cast<unsigned>(from.y);
    const auto y1 = std::min(_lastRow, static_cast<unsigned>(to.y));
    const unsigned w0 = x0 >> 6, w1 = x1 >> 6;
    const std::uint64_t* row = _covered.data() + std::size_t{y0} * _wordsPerRow;
    const std::uint64_t* const end = _covered.data() + std::size_t{y1 + 1} * _wordsPerRow;
    if (w0 == w1) {
      const std::uint64_t wanted = Bits(x0 & 63, x1 & 63);
      for (row += w0; row < end; row += _wordsPerRow) {
        if ((*row & wanted) != wanted) return false;
      }
      return true;
    }
    return CoversAcrossWords(row, end, x0, x1);
  }
  // The same answer for a triangle's bounds. A corner on an uncovered tile of the screen gives
  // it at once: most triangles asked about are drawn.
  [[nodiscard]] bool CoversTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) const {
    if (a.x >= 0.0f && a.y >= 0.0f && a.x < _size.x && a.y < _size.y) {
      const unsigned x = std::min(_lastColumn, static_cast<unsigned>(a.x * kPerTile));
      const unsigned y = std::min(_lastRow, static_cast<unsigned>(a.y * kPerTile));
      if ((_covered[std::size_t{y} * _wordsPerRow + (x >> 6)] >> (x & 63) & 1) == 0) return false;
    }
    return Covers(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
  }
  // Marks the tiles lying wholly inside the triangle. Inline: small triangles, most of a
  // frame's, mark nothing and leave at the first test.
  void Add(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float twiceArea = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    if (twiceArea >= 2.0f * kMarkedArea) Mark(a, b, c);
  }

 private:
  // Bits first..last (inclusive) of a word.
  static std::uint64_t Bits(unsigned first, unsigned last) {
    return (~std::uint64_t{0} >> (63 - last)) & (~std::uint64_t{0} << first);
  }
  void Mark(glm::vec2 a, glm::vec2 b, glm::vec2 c);
  [[nodiscard]] bool CoversAcrossWords(const std::uint64_t* row, const std::uint64_t* end,
                                       unsigned x0, unsigned x1) const;

  glm::vec2 _size{0.0f};
  int _columns = 0;
  int _rows = 0;
  unsigned _lastColumn = 0;
  unsigned _lastRow = 0;
  std::size_t _wordsPerRow = 0;
  std::vector<std::uint64_t> _covered;  // a bit per tile, rows of words
};

}  // namespace engine
