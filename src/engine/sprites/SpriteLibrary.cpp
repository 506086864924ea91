/*
 * Fills a map with one parsed description per JSON file, keyed by file stem, and looks sprites up
 * in it.
 */
#include "engine/sprites/SpriteLibrary.h"

#include "engine/content/JsonFileList.h"

namespace engine {

SpriteLibrary SpriteLibrary::Load(const std::filesystem::path& directory) {
  SpriteLibrary library;
  for (const auto& file : JsonFileList(directory))
    library._sprites.emplace(file.stem().string(), SpriteDescription::Load(file));
  return library;
}

// std::less<> compares the string_view directly, without building a string. The pointer refers
// into the map, so it must not outlive the library.
const SpriteDescription* SpriteLibrary::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace engine
