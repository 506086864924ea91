/*
 * Names the audio switches for the save record and saves at each change. The setters assign first
 * and save second, so the new value is the one written.
 */
#include "game/services/audio/AudioServiceSaveData.h"

namespace zor::audio {

void AudioServiceSaveData::DeclareMembers(
    zor::persistence::SaveMembers<AudioServiceSaveData>& members) {
  // Bound to the field itself, so access through this entry bypasses SetIsMusicOn and its Save.
  members.Field("_isMusicOn", &AudioServiceSaveData::_isMusicOn);
  members.Property("AreSoundsOn", &AudioServiceSaveData::AreSoundsOn,
                   &AudioServiceSaveData::SetAreSoundsOn);
  members.Property("AreVibrationsOn", &AudioServiceSaveData::AreVibrationsOn,
                   &AudioServiceSaveData::SetAreVibrationsOn);
}

void AudioServiceSaveData::SetIsMusicOn(bool on) {
  _isMusicOn = on;
  Save();
}

void AudioServiceSaveData::SetAreSoundsOn(bool on) {
  _areSoundsOn = on;
  Save();
}

void AudioServiceSaveData::SetAreVibrationsOn(bool on) {
  _areVibrationsOn = on;
  Save();
}

}  // namespace zor::audio
