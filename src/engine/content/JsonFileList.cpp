/*
 * Gathers one folder's .json files without descending into subfolders.
 */
#include "engine/content/JsonFileList.h"

#include <algorithm>

namespace engine {

std::vector<std::filesystem::path> JsonFileList(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(directory)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, so sorting keeps results and messages the same between
  // runs.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
