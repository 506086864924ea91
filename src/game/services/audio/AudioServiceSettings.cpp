#include "game/services/audio/AudioServiceSettings.h"

#include <utility>

namespace zor::audio {

void AudioServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_audioViewPrefab", _audioViewPrefab);
  fields.Field("_fightMusic", _fightMusic);
  fields.Field("_menuMusic", _menuMusic);
  for (const auto& [name, effect] : SoundEffects()) fields.Field(name, *effect);
}

std::vector<std::pair<const char*, SoundEffect*>> AudioServiceSettings::SoundEffects() {
  return {{"_onGoldCollectedSfx", &_onGoldCollectedSfx},       {"_onBumperHitSfx", &_onBumperHitSfx},
          {"_onUnitAttackedSfx", &_onUnitAttackedSfx},         {"_onMergedSfx", &_onMergedSfx},
          {"_onUnitClassChangedSfx", &_onUnitClassChangedSfx}, {"_onUnitAddedSfx", &_onUnitAddedSfx},
          {"_onVictorySfx", &_onVictorySfx},                   {"_onDefeatSfx", &_onDefeatSfx}};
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
  settings->_onBumperHitSfx = std::move(authoring.onBumperHitSfx);
  settings->_onUnitAttackedSfx = std::move(authoring.onUnitAttackedSfx);
  settings->_onMergedSfx = std::move(authoring.onMergedSfx);
  settings->_onUnitClassChangedSfx = std::move(authoring.onUnitClassChangedSfx);
  settings->_onUnitAddedSfx = std::move(authoring.onUnitAddedSfx);
  settings->_onVictorySfx = std::move(authoring.onVictorySfx);
  settings->_onDefeatSfx = std::move(authoring.onDefeatSfx);
  return settings;
}

}  // namespace zor::audio
