#pragma once

#include <string>
#include <string_view>

namespace engine {

// Linear 0..1 channels with straight (not premultiplied) alpha.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // "#rrggbb" or "#rrggbbaa". Throws std::invalid_argument naming the text otherwise.
  static Color FromHex(std::string_view hex);
  std::string ToHex() const;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
