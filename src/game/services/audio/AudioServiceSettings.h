#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"
#include "framework/audio/SoundEffect.h"

namespace zor::audio {

// The audio view's template, the two music tracks and the sound effects. Clips are named
// after their files in content/audio/ without ".json"; an effect without a clip stays silent.
class AudioServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "AudioServiceSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  [[nodiscard]] const engine::TemplateRef& AudioViewPrefab() const { return _audioViewPrefab; }
  [[nodiscard]] const std::string& FightMusic() const { return _fightMusic; }
  [[nodiscard]] const std::string& MenuMusic() const { return _menuMusic; }
  // Mutable: it counts its playing copies.
  [[nodiscard]] SoundEffect& OnGoldCollectedSfx() { return _onGoldCollectedSfx; }
  [[nodiscard]] SoundEffect& OnBumperHitSfx() { return _onBumperHitSfx; }
  [[nodiscard]] SoundEffect& OnUnitAttackedSfx() { return _onUnitAttackedSfx; }
  [[nodiscard]] SoundEffect& OnMergedSfx() { return _onMergedSfx; }
  [[nodiscard]] SoundEffect& OnUnitClassChangedSfx() { return _onUnitClassChangedSfx; }
  [[nodiscard]] SoundEffect& OnUnitAddedSfx() { return _onUnitAddedSfx; }
  [[nodiscard]] SoundEffect& OnVictorySfx() { return _onVictorySfx; }
  [[nodiscard]] SoundEffect& OnDefeatSfx() { return _onDefeatSfx; }
  // Every effect above, with the field it is authored in.
  [[nodiscard]] std::vector<std::pair<const char*, SoundEffect*>> SoundEffects();

 private:
  engine::TemplateRef _audioViewPrefab;
  std::string _fightMusic;
  std::string _menuMusic;
  SoundEffect _onGoldCollectedSfx;
  SoundEffect _onBumperHitSfx;
  SoundEffect _onUnitAttackedSfx;
  SoundEffect _onMergedSfx;
  SoundEffect _onUnitClassChangedSfx;
  SoundEffect _onUnitAddedSfx;
  SoundEffect _onVictorySfx;
  SoundEffect _onDefeatSfx;
};

}  // namespace zor::audio
