#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/IAudioDevice.h"

namespace engine {
class AudioClipLibrary;
}

namespace backends {

// Sound through SDL2_mixer: mixer channel 0 is the music player (looping), channel n + 1 the
// sound-effect player n. Clips are synthesised from their note lists when the device opens.
class SdlAudioDevice : public engine::IAudioDevice {
 public:
  // nullptr with `error` set when no sound device can be opened.
  static std::unique_ptr<SdlAudioDevice> Open(const engine::AudioClipLibrary& clips, std::string& error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool HasClip(std::string_view clip) const override;
  float ClipLength(std::string_view clip) const override;
  bool IsSilent() const override { return false; }
  void PlayMusic(std::string_view clip) override;
  void StopMusic() override;
  void SetMusicPaused(bool paused) override;
  void PlaySound(int player, std::string_view clip) override;
  void StopSound(int player) override;

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    float length = 0.0f;
  };
  SdlAudioDevice() = default;
  const Clip* Find(std::string_view clip) const;

  std::map<std::string, Clip, std::less<>> _clips;
  int _channels = 0;
};

}  // namespace backends
