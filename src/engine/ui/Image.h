#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageFillMethod { HORIZONTAL, VERTICAL, RADIAL_360 };
// Horizontal fills start LEFT or RIGHT, vertical ones BOTTOM or TOP; a radial fill starts at
// the middle of the named edge.
enum class ImageFillOrigin { BOTTOM, RIGHT, TOP, LEFT };

// A picture: a sprite from content/sprites/ tinted by the colour, or a plain colour
// rectangle when no sprite is named. The fill amount (0..1) shows part of it, for bars and
// cooldown dials; 1 shows all of it.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}

  void Describe(Fields& fields) override;

  [[nodiscard]] const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
  [[nodiscard]] ImageFillMethod FillMethod() const { return _fillMethod; }
  void SetFillMethod(ImageFillMethod method) { _fillMethod = method; }
  [[nodiscard]] ImageFillOrigin FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(ImageFillOrigin origin) { _fillOrigin = origin; }
  [[nodiscard]] bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  [[nodiscard]] float FillAmount() const { return _fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

 private:
  std::string _sprite;
  ImageFillMethod _fillMethod = ImageFillMethod::HORIZONTAL;
  ImageFillOrigin _fillOrigin = ImageFillOrigin::LEFT;
  bool _fillClockwise = true;
  float _fillAmount = 1.0f;
};

}  // namespace engine::ui
