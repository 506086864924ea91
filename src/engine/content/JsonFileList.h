#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// The .json files directly in `directory`, sorted by name; none when it does not exist.
std::vector<std::filesystem::path> JsonFileList(const std::filesystem::path& directory);

}  // namespace engine
