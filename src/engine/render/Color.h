#pragma once

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

// 0..1 per channel (x red, y green, z blue, w alpha), straight alpha; the same type the
// authored fields use.
using Color = glm::vec4;

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// "#rrggbb" or "#rrggbbaa". Throws std::invalid_argument naming the text otherwise.
Color ColorFromHex(std::string_view hex);
std::string ColorToHex(const Color& color);

}  // namespace engine
