#pragma once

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

// A channel clamped to 0..1 and rounded to the nearest of 256 steps, half away from zero like
// std::lround but without its library call (this runs for every face of every frame). NaN
// gives 0.
inline std::uint8_t ChannelToByte(float channel) {
  const float scaled = channel > 0.0f ? (channel < 1.0f ? channel : 1.0f) * 255.0f : 0.0f;
  const int whole = static_cast<int>(scaled);
  return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

inline Rgba8 ToRgba8(const Color& color) {
  return {ChannelToByte(color.x), ChannelToByte(color.y), ChannelToByte(color.z),
          ChannelToByte(color.w)};
}

// "#rrggbb" or "#rrggbbaa". Throws std::invalid_argument naming the text otherwise.
Color ColorFromHex(std::string_view hex);
std::string ColorToHex(const Color& color);

}  // namespace engine
