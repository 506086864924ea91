#include "game/services/audio/AudioService.h"

#include "framework/core/Injections.h"
#include "game/features/currency/ICurrencyService.h"
#include "game/features/ui/AudioSettingsUIView.h"
#include "game/features/units/IUnitService.h"
#include "game/services/audio/AudioServiceSettings.h"

namespace zor::audio {

void AudioService::DeclareInjections(zor::core::Injections& injections) {
  injections.Field("_currencyService", _currencyService);
  injections.Field("_unitService", _unitService);
  injections.Field("_settings", _settings);
}

void AudioService::HandleDependenciesInjected() {
  _saveData = AudioServiceSaveData().Load();
  _audioView = AudioView::Create(_settings->AudioViewPrefab());
  _currencyService->OnGoldEarned() += [this](double) { _audioView->PlaySfx(_settings->OnGoldCollectedSfx()); };
  _unitService->OnFightStarted() += [this] { PlayFightMusic(); };
  _unitService->OnFightEnded() += [this](bool) { PlayMenuMusic(); };
  _settings->OnGoldCollectedSfx().SetPlayingInstances(0);
  SetMusicActive(IsMusicOn());
  SetSoundsActive(AreSoundsOn());
  ui::AudioSettingsUIView::Bind(this);
}

void AudioService::PlayMenuMusic() { _audioView->PlayMusic(_settings->MenuMusic()); }

void AudioService::PlayFightMusic() { _audioView->PlayMusic(_settings->FightMusic()); }

void AudioService::SetMusicActive(bool active) {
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
