#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <vector>

namespace engine {

AudioClipLibrary AudioClipLibrary::Load(const std::filesystem::path& directory) {
  AudioClipLibrary library;
  if (!std::filesystem::is_directory(directory)) return library;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) library._clips.emplace(file.stem().string(), NoteClip::Load(file));
  return library;
}

std::map<std::string, float, std::less<>> AudioClipLibrary::Lengths() const {
  std::map<std::string, float, std::less<>> lengths;
  for (const auto& [name, clip] : _clips) lengths.emplace(name, clip.Length());
  return lengths;
}

}  // namespace engine
