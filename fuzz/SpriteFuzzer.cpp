// The sprite reader over any bytes, and every sprite it accepts painted, as the window does
// at start (small, so each run stays quick).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/sprites/SpriteDescription.h"
#include "engine/sprites/SpriteRasterizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::optional<nlohmann::json> json =
      engine::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!json) return 0;
  try {
    const engine::SpriteDescription sprite = engine::SpriteDescription::Parse(*json, "fuzz.json");
    const float scale = std::min(1.0f, 64.0f / std::max(sprite.size.x, sprite.size.y));
    const engine::Image image = engine::SpriteRasterizer::Rasterize(sprite, scale);
    (void)image;
  } catch (const engine::ContentError&) {
  }
  return 0;
}
