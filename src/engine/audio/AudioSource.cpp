#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Device player numbers in use by live sources, process-wide like the device itself; a freed
// number is taken again first, so the device's player count stays at the most ever alive.
std::vector<bool>& PlayersInUse() {
  static std::vector<bool> inUse;
  return inUse;
}

int TakePlayerNumber() {
  std::vector<bool>& inUse = PlayersInUse();
  const auto free = std::find(inUse.begin(), inUse.end(), false);
  const auto number = static_cast<int>(free - inUse.begin());
  if (free == inUse.end()) {
    inUse.push_back(true);
  } else {
    *free = true;
  }
  return number;
}

}  // namespace

AudioSource::~AudioSource() {
  if (_player >= 0) PlayersInUse()[static_cast<std::size_t>(_player)] = false;
}

void AudioSource::Describe(Fields& fields) {
  fields.Field("_music", _music);
  fields.Field("_clip", _clip);
}

IAudioDevice* AudioSource::Device() const { return GetScene().Context().audio; }

int AudioSource::Player() {
  if (_player < 0) _player = TakePlayerNumber();
  return _player;
}

float AudioSource::ClipLength() const {
  const IAudioDevice* device = Device();
  return device != nullptr ? device->ClipLength(_clip) : 0.0f;
}

void AudioSource::Play() {
  IAudioDevice* device = Device();
  if (device == nullptr) return;
  if (_music) {
    device->PlayMusic(_clip);
  } else {
    device->PlaySound(Player(), _clip);
  }
}

void AudioSource::Stop() {
  IAudioDevice* device = Device();
  if (device == nullptr) return;
  if (_music) {
    device->StopMusic();
  } else if (_player >= 0) {
    device->StopSound(_player);
  }
}

}  // namespace engine
