#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// An RGBA picture, 8 bits a channel, straight alpha, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4

  const std::uint8_t* Pixel(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
  }
};

}  // namespace engine
