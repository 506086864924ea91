#pragma once

#include <string>
#include <string_view>

namespace engine {

// The sound output: one music player and numbered sound-effect players. Clips are named after
// their file in content/audio/ without ".json" ("menu_music", "gold_chime") and are made once at
// start. Without a sound card the device is silent but still knows every clip and its length,
// so clip-length timers run the same. Main thread only.
class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  virtual bool HasClip(std::string_view clip) const = 0;
  // Seconds; 0 for an unknown clip.
  virtual float ClipLength(std::string_view clip) const = 0;
  // True when nothing can be heard (no device); every call below still succeeds.
  virtual bool IsSilent() const = 0;

  // Replaces the music player's clip and plays it from its start, looping. Unknown: stops.
  virtual void PlayMusic(std::string_view clip) = 0;
  virtual void StopMusic() = 0;
  // Holds the music where it is (the game's pause) and lets it go on from there.
  virtual void SetMusicPaused(bool paused) = 0;

  // Sound-effect players are numbered from 0; any number may be used, a new one is made on
  // first use. Playing on a busy player cuts its sound off. Unknown clip: nothing plays.
  virtual void PlaySound(int player, std::string_view clip) = 0;
  virtual void StopSound(int player) = 0;
};

}  // namespace engine
