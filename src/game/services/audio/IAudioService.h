#pragma once

#include "framework/core/IZorService.h"

namespace zor::audio {

// Menu and fight music, the gold sound, and the player's three switches (saved in
// "audioService"). Each setter stores its switch and writes the file.
class IAudioService : public zor::core::IZorService {
 public:
  [[nodiscard]] virtual bool IsMusicOn() const = 0;
  [[nodiscard]] virtual bool AreSoundsOn() const = 0;
  [[nodiscard]] virtual bool AreVibrationsOn() const = 0;

  virtual void PlayMenuMusic() = 0;
  virtual void PlayFightMusic() = 0;
  // On: plays the menu track; off: stops the music.
  virtual void SetMusicActive(bool active) = 0;
  virtual void SetSoundsActive(bool active) = 0;
  // Stored only: nothing in the game vibrates.
  virtual void SetVibrationsActive(bool active) = 0;
};

}  // namespace zor::audio
