#pragma once

#include <bit>
#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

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

// Each channel clamped to 0..1 and rounded to the nearest of 256 steps, half away from zero like
// std::lround but without its library call, the four at once (this runs for every face of every
// frame). NaN gives 0.
inline Rgba8 ToRgba8(const Color& color) {
  using Channels = float __attribute__((vector_size(4 * sizeof(float))));
  using Steps = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
  const Channels channels{color.x, color.y, color.z, color.w};
  const Channels zero{}, half = zero + 0.5f, one = zero + 1.0f;
  const Channels scaled = (channels > zero ? (channels < one ? channels : one) : zero) * 255.0f;
  const Steps whole = __builtin_convertvector(scaled, Steps);
  // A true comparison is -1.
  const Steps steps = whole - (scaled - __builtin_convertvector(whole, Channels) >= half);
  using Bytes = std::uint8_t __attribute__((vector_size(4)));
  return std::bit_cast<Rgba8>(__builtin_convertvector(steps, Bytes));
}

// "#rrggbb" or "#rrggbbaa". Throws std::invalid_argument naming the text otherwise.
Color ColorFromHex(std::string_view hex);
std::string ColorToHex(const Color& color);

}  // namespace engine
