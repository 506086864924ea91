#pragma once

#include "game/services/audio/IAudioService.h"

namespace zor::audio {

// Inert stand-in: every switch reads off and nothing plays or is saved.
class MockAudioService : public IAudioService {
 public:
  void HandleDependenciesInjected() override {}

  [[nodiscard]] bool IsMusicOn() const override { return false; }
  [[nodiscard]] bool AreSoundsOn() const override { return false; }
  [[nodiscard]] bool AreVibrationsOn() const override { return false; }

  void PlayMenuMusic() override {}
  void PlayFightMusic() override {}
  void SetMusicActive(bool) override {}
  void SetSoundsActive(bool) override {}
  void SetVibrationsActive(bool) override {}
};

}  // namespace zor::audio
