/*
 * Turns one sprite item into textured triangles appended to the caller's list. Build picks a plain
 * quad, a nine-slice grid, a linear crop or a radial fan, and each helper lays out its shape in
 * the rect's own space along with its texture coordinates. A last pass over just the new vertices
 * rotates them about the rect's centre and moves them to its place on screen, so the helpers deal
 * with neither.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Positions in the rect's own space: 0..width, 0..height, y down.
void Quad(std::vector<TexturedVertex>& out, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0,
          glm::vec2 uv1) {
  const TexturedVertex tl{p0, uv0}, tr{{p1.x, p0.y}, {uv1.x, uv0.y}}, br{p1, uv1},
      bl{{p0.x, p1.y}, {uv0.x, uv1.y}};
  out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

// Edge columns and rows keep the margins' size while the middle ones stretch. Texture coordinates
// use the unshrunk margins, so a shrunk corner still shows its whole part of the picture.
void Sliced(std::vector<TexturedVertex>& out, glm::vec2 size, glm::vec2 spriteSize,
            const std::array<float, 4>& slice) {
  // Corners shrink together when the rect cannot hold them at full size.
  const float fitX = slice[0] + slice[2] > size.x ? size.x / (slice[0] + slice[2]) : 1.0f;
  const float fitY = slice[1] + slice[3] > size.y ? size.y / (slice[1] + slice[3]) : 1.0f;
  // One factor for both axes keeps the corners' proportions: side margins of 10 and 10 in a width
  // of 10 give fitX 0.5, which halves the top and bottom margins too.
  const float fit = std::min(fitX, fitY);
  const float xs[4] = {0.0f, slice[0] * fit, size.x - slice[2] * fit, size.x};
  const float ys[4] = {0.0f, slice[1] * fit, size.y - slice[3] * fit, size.y};
  const float us[4] = {0.0f, slice[0] / spriteSize.x, 1.0f - slice[2] / spriteSize.x, 1.0f};
  const float vs[4] = {0.0f, slice[1] / spriteSize.y, 1.0f - slice[3] / spriteSize.y, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Drops cells without area, such as those of a zero margin or a middle squeezed out by the
      // corners.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      Quad(out, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
           {us[col + 1], vs[row + 1]});
    }
  }
}

void Linear(std::vector<TexturedVertex>& out, glm::vec2 size, const SpriteDraw& sprite,
            float amount) {
  // The same fractions cut rect and picture, so a partial fill crops instead of squeezing: 0.25
  // from the right of a rect 200 wide draws x 150 to 200 with u 0.75 to 1.
  glm::vec2 uv0{0.0f, 0.0f}, uv1{1.0f, 1.0f};
  if (sprite.fillMethod == FillMethod::Horizontal) {
    if (sprite.fillOrigin == FillOrigin::Right)
      uv0.x = 1.0f - amount;
    else
      uv1.x = amount;
  } else {
    if (sprite.fillOrigin == FillOrigin::Top)
      uv1.y = amount;
    else
      uv0.y = 1.0f - amount;
  }
  Quad(out, uv0 * size, uv1 * size, uv0, uv1);
}

// The point where a ray from the centre at `angle` (radians, counter-clockwise from +x as
// seen, so y grows downward with -sin) leaves the unit square.
glm::vec2 SquareEdge(float angle) {
  const glm::vec2 dir{std::cos(angle), -std::sin(angle)};
  // The larger component meets a side first. At 45 degrees reach is about 0.707 and the point is
  // the corner (1, 0).
  const float reach = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
  return glm::vec2(0.5f) + dir * reach;
}

// Builds a fan round the centre. From the top, clockwise, amount 0.25 sweeps 90 degrees past the
// corner at 45, so the angles are 90, 45 and 0 and make two triangles.
void Radial(std::vector<TexturedVertex>& out, glm::vec2 size, const SpriteDraw& sprite,
            float amount) {
  float start = 0.0f;
  switch (sprite.fillOrigin) {
    case FillOrigin::Bottom:
      start = -glm::half_pi<float>();
      break;
    case FillOrigin::Right:
      start = 0.0f;
      break;
    case FillOrigin::Top:
      start = glm::half_pi<float>();
      break;
    case FillOrigin::Left:
      start = glm::pi<float>();
      break;
  }
  const float direction = sprite.fillClockwise ? -1.0f : 1.0f;
  const float sweep = amount * glm::two_pi<float>();
  // Edge points at the start, at every corner passed, and at the end: straight between them.
  std::vector<float> angles{start};
  for (int corner = 0; corner < 4; ++corner) {
    const float cornerAngle =
        glm::quarter_pi<float>() + glm::half_pi<float>() * static_cast<float>(corner);
    float along = std::fmod((cornerAngle - start) * direction, glm::two_pi<float>());
    if (along < 0.0f) along += glm::two_pi<float>();
    if (along > 0.0f && along < sweep) angles.push_back(along);
  }
  // Entry 0 is already an angle while the rest are still distances travelled from it, so it stays
  // out of the sort.
  std::sort(angles.begin() + 1, angles.end());
  for (size_t i = 1; i < angles.size(); ++i) angles[i] = start + direction * angles[i];
  angles.push_back(start + direction * sweep);
  const TexturedVertex centre{size * 0.5f, {0.5f, 0.5f}};
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const glm::vec2 a = SquareEdge(angles[i]), b = SquareEdge(angles[i + 1]);
    out.insert(out.end(), {centre, {a * size, a}, {b * size, b}});
  }
}

}  // namespace

void SpriteGeometry::Build(const SpriteDraw& sprite, glm::vec2 spriteSize,
                           const std::array<float, 4>& slice,
                           std::vector<TexturedVertex>& triangles) {
  const size_t first = triangles.size();
  const glm::vec2 size{sprite.rect.width, sprite.rect.height};
  const float amount = std::clamp(sprite.fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
  const bool sliced = slice[0] + slice[1] + slice[2] + slice[3] > 0.0f;
  // Slice margins count only for a full picture; a partial fill ignores them.
  if (amount >= 1.0f) {
    if (sliced)
      Sliced(triangles, size, spriteSize, slice);
    else
      Quad(triangles, {0.0f, 0.0f}, size, {0.0f, 0.0f}, {1.0f, 1.0f});
  } else if (sprite.fillMethod == FillMethod::Radial360) {
    Radial(triangles, size, sprite, amount);
  } else {
    Linear(triangles, size, sprite, amount);
  }
  const glm::vec2 origin{sprite.rect.x, sprite.rect.y};
  const glm::vec2 centre = size * 0.5f;
  // Counter-clockwise as seen on a y-down screen.
  const float angle = glm::radians(sprite.rotationDegrees);
  const float c = std::cos(angle), s = std::sin(angle);
  for (size_t i = first; i < triangles.size(); ++i) {
    const glm::vec2 d = triangles[i].position - centre;
    triangles[i].position =
        origin + centre + (angle == 0.0f ? d : glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y));
  }
}

}  // namespace engine
