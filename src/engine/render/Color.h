#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

// 0..1 per channel (x red, y green, z blue, w alpha), straight alpha; the same type the
// authored fields use.
using Color = glm::vec4;

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// A colour as the screen takes it: 0..255 per channel, in the byte order of SDL_Color, so a
// draw list hands its vertices to the backend without a conversion per vertex.
struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// Each channel clamped to 0..1 and rounded to the nearest of 256 steps.
Rgba8 ToRgba8(const Color& color);

// "#rrggbb" or "#rrggbbaa". Throws std::invalid_argument naming the text otherwise.
Color ColorFromHex(std::string_view hex);
std::string ColorToHex(const Color& color);

}  // namespace engine
