#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Scene;
struct TemplateRef;
}  // namespace engine

namespace zor::audio {

class SoundEffect;

// Plays one music track at a time on its music player and sound effects on a pool of
// sound-effect players. The view owns its pool: nine players made by Init, one more
// whenever all are busy, none ever removed. A player returns to the pool only when its clip's
// length has run on the framework timers (scaled time), even when it was stopped earlier.
// Both channels start disabled.
class AudioView : public engine::Component {
 public:
  static constexpr int kInitialSfxPlayers = 9;

  // Makes the view from its template in the scene and initialises it.
  static AudioView* Create(engine::Scene& scene, const engine::TemplateRef& prefab);
  // Stops every playing sound-effect player; they stay counted until their timers end.
  void StopSfx();
  [[nodiscard]] std::size_t FreeSfxPlayerCount() const { return _sfxAudioSources.size(); }
  [[nodiscard]] std::size_t PlayingSfxPlayerCount() const { return _playingSfxAudioSources.size(); }

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  // Adds the nine first sound-effect players beside the player template.
  void Init();

  // Plays the clip when music is enabled, the clip is named and it is not the clip already
  // loaded (playing or stopped), which is left as it is.
  void PlayMusic(const std::string& clip);
  // As PlayMusic, but a loaded clip starts again from its beginning.
  void ReplayMusic(const std::string& clip);
  // Stops the music player; its clip stays loaded.
  void StopMusic();
  void PlaySfx(SoundEffect& soundEffect);
  // Off also stops the sounds now playing.
  void SetSfxEnabled(bool enabled);
  // Sets the flag only.
  void SetMusicEnabled(bool enabled) { _isMusicEnabled = enabled; }

  [[nodiscard]] bool IsMusicEnabled() const { return _isMusicEnabled; }
  [[nodiscard]] bool IsSfxEnabled() const { return _isSfxEnabled; }
  [[nodiscard]] engine::AudioSource* MusicAudioSource() const { return _musicAudioSource.Get(); }

 private:
  engine::AudioSource& TakeFreeSfxPlayer();

  // Free players, oldest first: a short queue kept in a vector, since a deque used as a queue
  // allocates as it turns over.
  std::vector<engine::Ref<engine::AudioSource>> _sfxAudioSources;
  std::vector<engine::Ref<engine::AudioSource>> _playingSfxAudioSources;

  engine::Ref<engine::AudioSource> _musicAudioSource;
  engine::Ref<engine::AudioSource> _sfxAudioSourcePrefab;
  bool _isMusicEnabled = false;
  bool _isSfxEnabled = false;
};

}  // namespace zor::audio
