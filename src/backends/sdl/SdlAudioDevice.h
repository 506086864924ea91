#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace engine {
class AudioClipLibrary;
}

namespace backends {

// Sound through SDL2_mixer: mixer channel 0 is the music player (looping), channel n + 1 the
// sound-effect player n. Clips are synthesised from their note lists in the background from
// when the device opens (that would hold up the first frame), each made ready for the mixer
// the first time it plays; a clip asked for earlier waits for its synthesis.
class SdlAudioDevice : public engine::IAudioDevice {
 public:
  // nullptr with `error` set when no sound device can be opened.
  static std::unique_ptr<SdlAudioDevice> Open(const engine::AudioClipLibrary& clips,
                                              std::string& error);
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
    float length = 0.0f;
    std::future<std::vector<std::uint8_t>> wav;  // the synthesis under way, until the chunk is made
    Mix_Chunk* chunk = nullptr;
  };
  SdlAudioDevice() = default;
  const Clip* Find(std::string_view clip) const;
  // The clip's mixer chunk, made now if it is not yet; nullptr for an unknown clip or one that
  // could not be made.
  Mix_Chunk* Chunk(std::string_view clip);

  std::map<std::string, Clip, std::less<>> _clips;
  int _channels = 0;
};

}  // namespace backends
