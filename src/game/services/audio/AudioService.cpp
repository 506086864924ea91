/*
 * Turns game events into music and sound effects, and applies the player's switches. Once the
 * dependencies are injected, it loads the saved switches, makes the view and subscribes to the
 * currency, unit and building services. From then on the handlers take a track or effect from the
 * settings and pass it to the view. The music and sound setters update both the save record and
 * the view, so the two agree.
 */
#include "game/services/audio/AudioService.h"

#include "framework/core/Injections.h"
#include "game/features/buildings/IBuildingService.h"
#include "game/features/currency/ICurrencyService.h"
#include "game/features/units/IUnitService.h"
#include "game/services/audio/AudioServiceSettings.h"

namespace zor::audio {

void AudioService::DeclareInjections(zor::core::Injections& injections) {
  injections.Field("_currencyService", _currencyService);
  injections.Field("_unitService", _unitService);
  injections.Field("_buildingService", _buildingService);
  injections.Field("_settings", _settings);
}

void AudioService::HandleDependenciesInjected() {
  _saveData = AudioServiceSaveData().Load();
  _audioView = AudioView::Create(_scene, _settings->AudioViewPrefab());
  _currencyService->OnGoldEarned() +=
      [this](double) { _audioView->PlaySfx(_settings->OnGoldCollectedSfx()); };
  _unitService->OnFightStarted() += [this] { PlayFightMusic(); };
  _unitService->OnFightEnded() += [this](bool youWon) {
    PlayMenuMusic();
    _audioView->PlaySfx(youWon ? _settings->OnVictorySfx() : _settings->OnDefeatSfx());
  };
  // Builds a handler that ignores which unit raised the event. The effect is captured by reference
  // because its playing count lives in the settings record, which must therefore outlive these
  // subscriptions.
  const auto playOnUnit = [this](SoundEffect& effect) {
    return [this, &effect](const std::shared_ptr<units::Unit>&) { _audioView->PlaySfx(effect); };
  };
  _unitService->OnBumperHit() += playOnUnit(_settings->OnBumperHitSfx());
  _unitService->OnUnitAttacked() += playOnUnit(_settings->OnUnitAttackedSfx());
  _unitService->OnUnitClassChanged() += playOnUnit(_settings->OnUnitClassChangedSfx());
  _unitService->OnUnitAdded() += playOnUnit(_settings->OnUnitAddedSfx());
  _buildingService->OnMerged() += [this](const std::shared_ptr<buildings::Building>&, bool) {
    _audioView->PlaySfx(_settings->OnMergedSfx());
  };
  // The counts belong to the settings, not to the view, so the newly made view has to start them
  // from zero.
  for (const auto& [name, effect] : _settings->SoundEffects()) effect->SetPlayingInstances(0);
  // Passing the stored value back makes the view match it. As the switch does not change, music
  // that is on takes the PlayMenuMusic branch, not the replay one.
  SetMusicActive(IsMusicOn());
  SetSoundsActive(AreSoundsOn());
}

void AudioService::PlayMenuMusic() { _audioView->PlayMusic(_settings->MenuMusic()); }

void AudioService::PlayFightMusic() { _audioView->PlayMusic(_settings->FightMusic()); }

void AudioService::SetMusicActive(bool active) {
  // Must be read before SetIsMusicOn overwrites the old value, or it would always be false. Stored
  // off and now on gives a replay; stored on and still on only asks for the menu track.
  const bool turnedBackOn = active && !IsMusicOn();
  _saveData.SetIsMusicOn(active);
  _audioView->SetMusicEnabled(active);
  if (!active) {
    _audioView->StopMusic();
  } else if (turnedBackOn) {
    _audioView->ReplayMusic(_settings->MenuMusic());
  } else {
    PlayMenuMusic();
  }
}

void AudioService::SetSoundsActive(bool active) {
  _saveData.SetAreSoundsOn(active);
  _audioView->SetSfxEnabled(active);
}

void AudioService::SetVibrationsActive(bool active) { _saveData.SetAreVibrationsOn(active); }

}  // namespace zor::audio
