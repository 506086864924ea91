#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/audio/NoteClip.h"

namespace engine {

// Every clip of a content folder's audio/ directory, by name (the file name without ".json").
class AudioClipLibrary {
 public:
  // Loads `directory`/*.json in name order. A missing directory gives an empty library;
  // a broken file throws ContentError naming it.
  static AudioClipLibrary Load(const std::filesystem::path& directory);

  const std::map<std::string, NoteClip, std::less<>>& Clips() const { return _clips; }
  // Clip name -> length in seconds, for a silent device.
  std::map<std::string, float, std::less<>> Lengths() const;

 private:
  std::map<std::string, NoteClip, std::less<>> _clips;
};

}  // namespace engine
