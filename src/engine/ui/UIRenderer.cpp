/*
 * Translates the collected UI elements into sprites, texts, quads and triangles of a DrawList, in
 * drawing order. Placement carries each element from game points, y up, to draw points, y down.
 * Images with a sprite pass their fill settings on to the draw list, while images without one are
 * cut to their fill amount here. Texts are scaled from local units to screen pixels.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

constexpr float kDegrees = 180.0f / 3.14159265358979f;

// Maps the rectangle's unit square (u right, v up) to draw points (y down).
class Placement {
 public:
  // Three corners are enough: the bottom-left one and the edges leading from it to the right and
  // upwards.
  Placement(const UIElement& e, float screenHeight)
      : _origin(e.corners[0]),
        _across(e.corners[3] - e.corners[0]),
        _up(e.corners[1] - e.corners[0]),
        _screenHeight(screenHeight) {}

  [[nodiscard]] glm::vec2 At(glm::vec2 uv) const {
    const glm::vec2 game = _origin + uv.x * _across + uv.y * _up;
    return {game.x, _screenHeight - game.y};
  }
  // The axis-aligned rectangle the element would have unrotated, and its rotation.
  [[nodiscard]] ScreenRect Rect() const {
    // Rotation about the centre leaves the centre in place, so the upright rectangle is rebuilt
    // around it from the edge lengths.
    const glm::vec2 centre = At({0.5f, 0.5f});
    const float w = glm::length(_across);
    const float h = glm::length(_up);
    return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  }
  [[nodiscard]] float RotationDegrees() const {
    // Measured before the y flip, so a positive angle turns counter-clockwise on screen.
    return std::atan2(_across.y, _across.x) * kDegrees;
  }

 private:
  glm::vec2 _origin;
  glm::vec2 _across;
  glm::vec2 _up;
  float _screenHeight;
};

FillMethod ToFillMethod(ImageFillMethod m) {
  switch (m) {
    case ImageFillMethod::HORIZONTAL:
      return FillMethod::Horizontal;
    case ImageFillMethod::VERTICAL:
      return FillMethod::Vertical;
    case ImageFillMethod::RADIAL_360:
      return FillMethod::Radial360;
  }
  // Reached only by a value outside the enumerators.
  return FillMethod::Horizontal;
}

FillOrigin ToFillOrigin(ImageFillOrigin o) {
  switch (o) {
    case ImageFillOrigin::BOTTOM:
      return FillOrigin::Bottom;
    case ImageFillOrigin::RIGHT:
      return FillOrigin::Right;
    case ImageFillOrigin::TOP:
      return FillOrigin::Top;
    case ImageFillOrigin::LEFT:
      return FillOrigin::Left;
  }
  return FillOrigin::Left;
}

void AddQuad(DrawList& frame, const Placement& p, glm::vec2 min, glm::vec2 max, engine::Rgba8 c) {
  // Corners go top-left, top-right, bottom-right, bottom-left as seen before rotation.
  frame.AddQuad({p.At({min.x, max.y}), c}, {p.At(max), c}, {p.At({max.x, min.y}), c},
                {p.At(min), c});
}

// A plain rectangle showing `amount` of itself, the way a sprite would be filled.
void AddFilledRect(DrawList& frame, const Placement& p, const Image& image, engine::Rgba8 c) {
  const float f = image.FillAmount();
  if (f <= 0.0f) return;
  const ImageFillOrigin origin = image.FillOrigin();
  switch (image.FillMethod()) {
    case ImageFillMethod::HORIZONTAL:
      // Any origin but RIGHT fills from the left. An amount of 0.25 from the right covers u from
      // 0.75 to 1.
      if (origin == ImageFillOrigin::RIGHT) {
        AddQuad(frame, p, {1.0f - f, 0.0f}, {1.0f, 1.0f}, c);
      } else {
        AddQuad(frame, p, {0.0f, 0.0f}, {f, 1.0f}, c);
      }
      return;
    case ImageFillMethod::VERTICAL:
      if (origin == ImageFillOrigin::TOP) {
        AddQuad(frame, p, {0.0f, 1.0f - f}, {1.0f, 1.0f}, c);
      } else {
        AddQuad(frame, p, {0.0f, 0.0f}, {1.0f, f}, c);
      }
      return;
    case ImageFillMethod::RADIAL_360:
      break;
  }
  // A full circle is the whole rectangle, so one quad replaces the fan.
  if (f >= 1.0f) {
    AddQuad(frame, p, {0.0f, 0.0f}, {1.0f, 1.0f}, c);
    return;
  }
  // A fan from the centre, broken at every corner the sweep passes so its edge stays on the
  // rectangle's border.
  float start = 0.0f;
  // Angles are in degrees in the unit square, counter-clockwise from the right.
  switch (origin) {
    case ImageFillOrigin::BOTTOM:
      start = -90.0f;
      break;
    case ImageFillOrigin::RIGHT:
      start = 0.0f;
      break;
    case ImageFillOrigin::TOP:
      start = 90.0f;
      break;
    case ImageFillOrigin::LEFT:
      start = 180.0f;
      break;
  }
  const float direction = image.FillClockwise() ? -1.0f : 1.0f;
  const float sweep = f * 360.0f;
  // Room for the start, at most four corners and the end.
  float breaks[6];
  int count = 0;
  breaks[count++] = 0.0f;
  float corners[4];
  for (int k = 0; k < 4; ++k) {
    // How far the sweep travels from its start to each corner, where the corners of the unit
    // square lie at 45, 135, 225 and 315 degrees. From the top, clockwise, the 135 degree corner
    // gives -45, then 675, then 315. Adding 720 keeps the value positive, because fmod keeps the
    // sign of its input.
    corners[k] =
        std::fmod((45.0f + 90.0f * static_cast<float>(k) - start) * direction + 720.0f, 360.0f);
  }
  std::sort(corners, corners + 4);
  for (const float s : corners) {
    // Half a turn from the top sweeps 180 degrees and passes the corners at 45 and 135, so the
    // breaks are 0, 45, 135 and 180 and the fan has three triangles.
    if (s > 0.0f && s < sweep) breaks[count++] = s;
  }
  breaks[count++] = sweep;
  const auto border = [&](float s) {
    const float a = (start + direction * s) / kDegrees;
    const glm::vec2 d{std::cos(a), std::sin(a)};
    // Stretches the direction until its longer component is 0.5, which lands on the border. At 45
    // degrees both are about 0.707, and the result is the corner (1, 1). The divisor cannot be
    // zero, as sine and cosine never vanish together.
    return p.At(glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y))));
  };
  const glm::vec2 centre = p.At({0.5f, 0.5f});
  for (int i = 0; i + 1 < count; ++i) {
    frame.AddTriangle({centre, c}, {border(breaks[i]), c}, {border(breaks[i + 1]), c});
  }
}

TextAlign Horizontal(TextAlignment a) {
  switch (a) {
    case TextAlignment::UPPER_LEFT:
    case TextAlignment::MIDDLE_LEFT:
    case TextAlignment::LOWER_LEFT:
      return TextAlign::Start;
    case TextAlignment::UPPER_RIGHT:
    case TextAlignment::MIDDLE_RIGHT:
    case TextAlignment::LOWER_RIGHT:
      return TextAlign::End;
    // Covers the three centred columns.
    default:
      return TextAlign::Center;
  }
}

TextAlign Vertical(TextAlignment a) {
  switch (a) {
    case TextAlignment::UPPER_LEFT:
    case TextAlignment::UPPER_CENTER:
    case TextAlignment::UPPER_RIGHT:
      return TextAlign::Start;
    case TextAlignment::LOWER_LEFT:
    case TextAlignment::LOWER_CENTER:
    case TextAlignment::LOWER_RIGHT:
      return TextAlign::End;
    // Covers the three middle rows.
    default:
      return TextAlign::Center;
  }
}

}  // namespace

void UIRenderer::Draw(Scene& scene, DrawList& frame) {
  const std::vector<UIElement>& elements = _collector.Collect(scene);
  const float screenHeight = _collector.ScreenSize().y;
  for (const UIElement& e : elements) {
    if (e.graphic == nullptr) continue;
    glm::vec4 colour = e.graphic->Color() * e.graphic->StateTint();
    colour.a *= e.alpha;
    // Skips the whole element, so a text with a fully transparent colour shows no outline either.
    if (colour.a <= 0.0f) continue;
    const Placement placement(e, screenHeight);
    if (const auto* image = dynamic_cast<const Image*>(e.graphic)) {
      // Without a sprite name the image is a plain coloured rectangle.
      if (image->Sprite().empty()) {
        AddFilledRect(frame, placement, *image, engine::ToRgba8(colour));
        continue;
      }
      SpriteDraw& sprite = frame.AddSprite();
      // The rectangle is upright and the rotation is passed separately, so the two must come from
      // the same placement.
      sprite.sprite = image->Sprite();
      sprite.rect = placement.Rect();
      sprite.color = colour;
      sprite.fillMethod = ToFillMethod(image->FillMethod());
      sprite.fillAmount = image->FillAmount();
      sprite.fillOrigin = ToFillOrigin(image->FillOrigin());
      sprite.fillClockwise = image->FillClockwise();
      sprite.rotationDegrees = placement.RotationDegrees();
    } else if (const auto* text = dynamic_cast<const Text*>(e.graphic)) {
      if (text->String().empty()) continue;
      TextDraw& draw = frame.AddText();
      draw.text = text->String();
      draw.rect = placement.Rect();
      // A font size of 48 at 0.5 pixels per unit is drawn at 24; the outline width scales alike.
      draw.size = text->FontSize() * e.pixelsPerUnit;
      draw.color = colour;
      draw.horizontal = Horizontal(text->Alignment());
      draw.vertical = Vertical(text->Alignment());
      draw.wrap = text->Wrap();
      draw.bold = text->Bold();
      draw.outlineWidth = text->OutlineWidth() * e.pixelsPerUnit;
      glm::vec4 outline = text->OutlineColor();
      // The outline fades with the canvas groups but takes neither the state tint nor the text
      // colour's own alpha.
      outline.a *= e.alpha;
      draw.outlineColor = outline;
    }
  }
}

}  // namespace engine::ui
