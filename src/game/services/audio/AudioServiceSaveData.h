#pragma once

#include <string>

#include "framework/persistence/SaveData.h"

namespace zor::audio {

// The player's three switches, all on in a new record, saved in "audioService" at every
// change. Music is written under its field's name "_isMusicOn", the others through their
// properties.
class AudioServiceSaveData : public zor::persistence::SaveData<AudioServiceSaveData> {
 public:
  static void DeclareMembers(zor::persistence::SaveMembers<AudioServiceSaveData>& members);

  [[nodiscard]] bool IsMusicOn() const { return _isMusicOn; }
  void SetIsMusicOn(bool on);
  [[nodiscard]] bool AreSoundsOn() const { return _areSoundsOn; }
  void SetAreSoundsOn(bool on);
  [[nodiscard]] bool AreVibrationsOn() const { return _areVibrationsOn; }
  void SetAreVibrationsOn(bool on);

 protected:
  [[nodiscard]] std::string SaveFile() const override { return "audioService"; }

 private:
  bool _isMusicOn = true;
  bool _areSoundsOn = true;
  bool _areVibrationsOn = true;
};

}  // namespace zor::audio
