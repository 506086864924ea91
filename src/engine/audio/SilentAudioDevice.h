#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/IAudioDevice.h"

namespace engine {

// The sound device when nothing can be heard (headless, or no sound card): knows the clips and
// their lengths and plays nothing.
class SilentAudioDevice : public IAudioDevice {
 public:
  SilentAudioDevice() = default;
  // Clip name -> length in seconds.
  explicit SilentAudioDevice(std::map<std::string, float, std::less<>> clipLengths);

  bool HasClip(std::string_view clip) const override;
  float ClipLength(std::string_view clip) const override;
  bool IsSilent() const override { return true; }
  void PlayMusic(std::string_view) override {}
  void StopMusic() override {}
  void SetMusicPaused(bool) override {}
  void PlaySound(int, std::string_view) override {}
  void StopSound(int) override {}

 private:
  std::map<std::string, float, std::less<>> _clipLengths;
};

}  // namespace engine
