#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/sprites/SpriteDescription.h"

namespace engine {

// Every sprite of a content folder's sprites/ directory, by name (file name without ".json").
class SpriteLibrary {
 public:
  // Loads `directory`/*.json in name order. A missing directory gives an empty library;
  // a broken file throws ContentError naming it.
  static SpriteLibrary Load(const std::filesystem::path& directory);

  const std::map<std::string, SpriteDescription, std::less<>>& Sprites() const { return _sprites; }
  const SpriteDescription* Find(std::string_view name) const;

 private:
  std::map<std::string, SpriteDescription, std::less<>> _sprites;
};

}  // namespace engine
