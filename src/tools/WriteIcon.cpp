// Paints one of the game's sprites as a square PNG of a given size: the desktop icon is made at
// build time from the game's own vector picture, so no binary art is kept.
//   battalion-write-icon SPRITE_FILE SIZE OUT.png

#include <charconv>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "backends/sdl/SdlPngFile.h"
#include "engine/sprites/SpriteDescription.h"
#include "engine/sprites/SpriteRasterizer.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: battalion-write-icon SPRITE_FILE SIZE OUT.png\n";
    return 2;
  }
  const std::string_view sizeText = argv[2];
  int size = 0;
  const auto [end, fault] =
      std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (fault != std::errc() || end != sizeText.data() + sizeText.size() || size < 16 ||
      size > 1024) {
    std::cerr << "battalion-write-icon: SIZE must be 16 to 1024 pixels, not \"" << sizeText
              << "\"\n";
    return 2;
  }
  try {
    const engine::SpriteDescription sprite = engine::SpriteDescription::Load(argv[1]);
    if (sprite.size.x != sprite.size.y || sprite.size.x <= 0.0f) {
      std::cerr << "battalion-write-icon: " << argv[1] << ": an icon's sprite must be square\n";
      return 1;
    }
    const engine::Image image =
        engine::SpriteRasterizer::Rasterize(sprite, static_cast<float>(size) / sprite.size.x);
    std::string error;
    if (!backends::WritePngFile(image, argv[3], error)) {
      std::cerr << "battalion-write-icon: " << error << "\n";
      return 1;
    }
  } catch (const std::exception& failure) {
    std::cerr << "battalion-write-icon: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
