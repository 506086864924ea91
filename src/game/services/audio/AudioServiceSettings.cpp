#include "game/services/audio/AudioServiceSettings.h"

#include <utility>

namespace zor::audio {

void AudioServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_audioViewPrefab", _audioViewPrefab);
  fields.Field("_fightMusic", _fightMusic);
  fields.Field("_menuMusic", _menuMusic);
  fields.Field("_onGoldCollectedSfx", _onGoldCollectedSfx);
}

void AudioServiceSettings::Validate(engine::Fields& faults) {
  if (!_audioViewPrefab) faults.Fault("_audioViewPrefab", "must name the audio view's template");
}

std::shared_ptr<AudioServiceSettings> AudioServiceSettings::Make(Authoring authoring) {
  auto settings = std::make_shared<AudioServiceSettings>();
  settings->_audioViewPrefab = std::move(authoring.audioViewPrefab);
  settings->_fightMusic = std::move(authoring.fightMusic);
  settings->_menuMusic = std::move(authoring.menuMusic);
  settings->_onGoldCollectedSfx = std::move(authoring.onGoldCollectedSfx);
  return settings;
}

}  // namespace zor::audio
