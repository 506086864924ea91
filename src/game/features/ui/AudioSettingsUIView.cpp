/*
 * Runs a small settings panel with two on/off switches backed by the audio service. Awake connects
 * the four buttons to the public methods, so a click and a direct call take the same path. The
 * view keeps no copy of either setting: every refresh asks the service and repaints both switches.
 * A toggle therefore goes to the service first and comes back to the screen through ShowSwitches.
 */
#include "game/features/ui/AudioSettingsUIView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/audio/IAudioService.h"

namespace zor::ui {

void AudioSettingsUIView::Describe(engine::Fields& f) {
  f.Field("_openButton", _openButton);
  f.Field("_panel", _panel);
  f.Field("_closeButton", _closeButton);
  f.Field("_musicButton", _musicButton);
  f.Field("_musicStateText", _musicStateText);
  f.Field("_musicStateImage", _musicStateImage);
  f.Field("_soundsButton", _soundsButton);
  f.Field("_soundsStateText", _soundsStateText);
  f.Field("_soundsStateImage", _soundsStateImage);
  f.Field("_onColor", _onColor);
  f.Field("_offColor", _offColor);
}

// These five references are used without a null check in Awake, OpenPanel and ClosePanel. The
// state texts and images are left out because ShowSwitch accepts null for them.
void AudioSettingsUIView::Validate(engine::Fields& f) {
  if (!_openButton) f.Fault("_openButton", "must point to the Button that opens the panel");
  if (!_panel) f.Fault("_panel", "must point to the panel object");
  if (!_closeButton) f.Fault("_closeButton", "must point to the panel's close Button");
  if (!_musicButton) f.Fault("_musicButton", "must point to the music switch's Button");
  if (!_soundsButton) f.Fault("_soundsButton", "must point to the sounds switch's Button");
}

void AudioSettingsUIView::Awake() {
  _openButton->OnClick().Add([this] { OpenPanel(); });
  _closeButton->OnClick().Add([this] { ClosePanel(); });
  _musicButton->OnClick().Add([this] { ToggleMusic(); });
  _soundsButton->OnClick().Add([this] { ToggleSounds(); });
}

void AudioSettingsUIView::OpenPanel() {
  // Refreshed before the panel appears, so it does not come up with the authored labels or with
  // states from the last time it was open.
  ShowSwitches();
  _panel->SetActive(true);
}

void AudioSettingsUIView::ClosePanel() { _panel->SetActive(false); }

bool AudioSettingsUIView::IsPanelOpen() const { return _panel->ActiveSelf(); }

void AudioSettingsUIView::ToggleMusic() {
  if (_audioService == nullptr) return;
  // The new value is the opposite of what the service reports now, not of what the label says.
  _audioService->SetMusicActive(!_audioService->IsMusicOn());
  ShowSwitches();
}

void AudioSettingsUIView::ToggleSounds() {
  if (_audioService == nullptr) return;
  _audioService->SetSoundsActive(!_audioService->AreSoundsOn());
  ShowSwitches();
}

void AudioSettingsUIView::ShowSwitches() {
  // Without a service both switches read as off, so the panel can still be opened unbound.
  const bool music = _audioService != nullptr && _audioService->IsMusicOn();
  const bool sounds = _audioService != nullptr && _audioService->AreSoundsOn();
  ShowSwitch(music, _musicStateText.Get(), _musicStateImage.Get());
  ShowSwitch(sounds, _soundsStateText.Get(), _soundsStateImage.Get());
}

void AudioSettingsUIView::ShowSwitch(bool on, engine::ui::Text* text,
                                     engine::ui::Image* image) const {
  // Text and image are independent: a switch may have either one, both or neither.
  if (text != nullptr) text->SetText(on ? "ON" : "OFF");
  if (image != nullptr) image->SetColor(on ? _onColor : _offColor);
}

}  // namespace zor::ui
