#pragma once

#include <string>
#include <utility>

namespace engine {
class Fields;
}

namespace zor::audio {

// A short sound with a cap on how many copies of it may sound at once. Authored inside a
// settings record; the count of playing copies is run-time state kept beside it.
class SoundEffect {
 public:
  void Describe(engine::Fields& fields);

  // Empty: the effect never plays.
  [[nodiscard]] const std::string& AudioClip() const { return _audioClip; }
  [[nodiscard]] int MaxInstances() const { return _maxInstances; }
  [[nodiscard]] int PlayingInstances() const { return _playingInstances; }
  void SetPlayingInstances(int playingInstances) { _playingInstances = playingInstances; }
  [[nodiscard]] bool CanBePlayed() const { return _playingInstances < _maxInstances; }

  // For tests and tools that build effects in code.
  SoundEffect() = default;
  SoundEffect(std::string audioClip, int maxInstances)
      : _audioClip(std::move(audioClip)), _maxInstances(maxInstances) {}

 private:
  std::string _audioClip;
  int _maxInstances = 2;
  int _playingInstances = 0;
};

}  // namespace zor::audio
