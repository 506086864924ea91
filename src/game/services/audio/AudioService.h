#pragma once

#include "engine/scene/Ref.h"
#include "framework/audio/AudioView.h"
#include "game/services/audio/AudioServiceSaveData.h"
#include "game/services/audio/IAudioService.h"

namespace zor::currency {
class ICurrencyService;
}
namespace zor::units {
class IUnitService;
class Unit;
}  // namespace zor::units
namespace zor::buildings {
class IBuildingService;
}

namespace zor::audio {

class AudioServiceSettings;

// Menu music between matches, fight music during one, and short sounds: gold, a bumper's
// turn, a hit in the fight, a merge, a class change, an added unit, the match's result.
// The switches come from the save record and are applied at start.
class AudioService : public IAudioService {
 public:
  // The audio view is made in `scene`, which outlives the service.
  explicit AudioService(engine::Scene& scene) : _scene(scene) {}
  void DeclareInjections(zor::core::Injections& injections) override;
  // Loads the switches, makes the audio view, subscribes, and applies music then sounds.
  void HandleDependenciesInjected() override;

  [[nodiscard]] bool IsMusicOn() const override { return _saveData.IsMusicOn(); }
  [[nodiscard]] bool AreSoundsOn() const override { return _saveData.AreSoundsOn(); }
  [[nodiscard]] bool AreVibrationsOn() const override { return _saveData.AreVibrationsOn(); }

  void PlayMenuMusic() override;
  void PlayFightMusic() override;
  // Turning music back on starts the menu track again, even when it is still the loaded one.
  void SetMusicActive(bool active) override;
  void SetSoundsActive(bool active) override;
  void SetVibrationsActive(bool active) override;

  [[nodiscard]] AudioView* View() const { return _audioView.Get(); }

 private:
  engine::Scene& _scene;
  currency::ICurrencyService* _currencyService = nullptr;
  units::IUnitService* _unitService = nullptr;
  buildings::IBuildingService* _buildingService = nullptr;
  AudioServiceSettings* _settings = nullptr;
  engine::Ref<AudioView> _audioView;
  AudioServiceSaveData _saveData;
};

}  // namespace zor::audio
