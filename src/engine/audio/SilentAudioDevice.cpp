/*
 * Answers clip queries from the lengths given at construction; a default-built device knows no
 * clips.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <utility>

namespace engine {

SilentAudioDevice::SilentAudioDevice(std::map<std::string, float, std::less<>> clipLengths)
    : _clipLengths(std::move(clipLengths)) {}

bool SilentAudioDevice::HasClip(std::string_view clip) const {
  // The map's std::less<> lets it search by string_view without building a string.
  return _clipLengths.find(clip) != _clipLengths.end();
}

float SilentAudioDevice::ClipLength(std::string_view clip) const {
  const auto found = _clipLengths.find(clip);
  return found == _clipLengths.end() ? 0.0f : found->second;
}

}  // namespace engine
