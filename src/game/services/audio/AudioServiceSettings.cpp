/*
 * Describes the audio settings' fields and requires a view template. SoundEffects is the one table
 * that pairs effects with their field names; Describe, the clip check and the service's count
 * reset all walk it, so a new effect must be added there.
 */
#include "game/services/audio/AudioServiceSettings.h"

namespace zor::audio {

void AudioServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_audioViewPrefab", _audioViewPrefab);
  fields.Field("_fightMusic", _fightMusic);
  fields.Field("_menuMusic", _menuMusic);
  for (const auto& [name, effect] : SoundEffects()) fields.Field(name, *effect);
}

// The pointers lead into this record and are valid only while it lives.
std::vector<std::pair<const char*, SoundEffect*>> AudioServiceSettings::SoundEffects() {
  return {{"_onGoldCollectedSfx", &_onGoldCollectedSfx},
          {"_onBumperHitSfx", &_onBumperHitSfx},
          {"_onUnitAttackedSfx", &_onUnitAttackedSfx},
          {"_onMergedSfx", &_onMergedSfx},
          {"_onUnitClassChangedSfx", &_onUnitClassChangedSfx},
          {"_onUnitAddedSfx", &_onUnitAddedSfx},
          {"_onVictorySfx", &_onVictorySfx},
          {"_onDefeatSfx", &_onDefeatSfx}};
}

void AudioServiceSettings::Validate(engine::Fields& faults) {
  if (!_audioViewPrefab) faults.Fault("_audioViewPrefab", "must name the audio view's template");
}

}  // namespace zor::audio
