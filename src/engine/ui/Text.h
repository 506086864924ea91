#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAlignment {
  UPPER_LEFT,
  UPPER_CENTER,
  UPPER_RIGHT,
  MIDDLE_LEFT,
  MIDDLE_CENTER,
  MIDDLE_RIGHT,
  LOWER_LEFT,
  LOWER_CENTER,
  LOWER_RIGHT,
};

// A UTF-8 label drawn inside its rectangle. Font size is in reference pixels. Not a raycast
// target unless authored so: labels on buttons and floating texts let presses through to
// what lies below.
class Text final : public Graphic {
 public:
  Text() : Graphic(false) {}

  void Describe(Fields& fields) override;

  [[nodiscard]] const std::string& String() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  [[nodiscard]] float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  [[nodiscard]] TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
  [[nodiscard]] bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  // Breaks lines at the rectangle's width.
  [[nodiscard]] bool Wrap() const { return _wrap; }
  void SetWrap(bool wrap) { _wrap = wrap; }
  [[nodiscard]] float OutlineWidth() const { return _outlineWidth; }
  [[nodiscard]] const glm::vec4& OutlineColor() const { return _outlineColor; }
  void SetOutline(float width, const glm::vec4& color) {
    _outlineWidth = width;
    _outlineColor = color;
  }

 private:
  std::string _text;
  float _fontSize = 48.0f;
  TextAlignment _alignment = TextAlignment::MIDDLE_CENTER;
  bool _bold = false;
  bool _wrap = false;
  float _outlineWidth = 0.0f;
  glm::vec4 _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine::ui
