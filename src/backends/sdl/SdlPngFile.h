#pragma once

#include <filesystem>
#include <string>

#include "engine/sprites/Image.h"

namespace backends {

// Writes `image` (straight alpha) as a PNG file. False with the reason in `error`.
bool WritePngFile(const engine::Image& image, const std::filesystem::path& file,
                  std::string& error);

}  // namespace backends
