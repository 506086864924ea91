/*
 * Loads a folder's JSON clips into a map keyed by file stem and works out their lengths on
 * request.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/content/JsonFileList.h"

namespace engine {

AudioClipLibrary AudioClipLibrary::Load(const std::filesystem::path& directory) {
  AudioClipLibrary library;
  // An exception from Load ends the loop and leaves this function, so no half-filled library is
  // returned.
  for (const auto& file : JsonFileList(directory))
    library._clips.emplace(file.stem().string(), NoteClip::Load(file));
  return library;
}

std::map<std::string, float, std::less<>> AudioClipLibrary::Lengths() const {
  std::map<std::string, float, std::less<>> lengths;
  for (const auto& [name, clip] : _clips) lengths.emplace(name, clip.Length());
  return lengths;
}

}  // namespace engine
