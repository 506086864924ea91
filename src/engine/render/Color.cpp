/*
 * Converts colours from and to hex text; parsing takes digits of either case, while output is
 * lowercase and always carries alpha.
 */
#include "engine/render/Color.h"

#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color ColorFromHex(std::string_view hex) {
  const auto fail = [&] {
    return std::invalid_argument("colour \"" + std::string(hex) + "\" is not #rrggbb or #rrggbbaa");
  };
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) throw fail();
  // Alpha stays 1 when the text has only six digits.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Size 7 runs i from 0 to 2 and size 9 from 0 to 3, so both digits read lie inside the text.
  for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    const int hi = HexDigit(hex[1 + i * 2]);
    const int lo = HexDigit(hex[2 + i * 2]);
    if (hi < 0 || lo < 0) throw fail();
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

std::string ColorToHex(const Color& color) {
  // Room for '#', eight digits and the terminating null.
  char text[10];
  const Rgba8 bytes = ToRgba8(color);
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", bytes.r, bytes.g, bytes.b, bytes.a);
  return text;
}

}  // namespace engine
