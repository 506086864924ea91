#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"
#include "framework/audio/SoundEffect.h"

namespace zor::audio {

// The audio view's template, the two music tracks and the gold sound. Clips are named after
// their files in content/audio/ without ".json".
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

  // For tests and tools that build settings in code rather than from content.
  struct Authoring {
    engine::TemplateRef audioViewPrefab;
    std::string fightMusic;
    std::string menuMusic;
    SoundEffect onGoldCollectedSfx;
  };
  static std::shared_ptr<AudioServiceSettings> Make(Authoring authoring);

 private:
  engine::TemplateRef _audioViewPrefab;
  std::string _fightMusic;
  std::string _menuMusic;
  SoundEffect _onGoldCollectedSfx;
};

}  // namespace zor::audio
