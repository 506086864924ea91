/*
 * Defines four small records that save themselves through SaveData. DeclareMembers lists what is
 * stored, either as a Field, by pointer to the variable, or as a Property, by getter and setter,
 * and SaveFile gives the file name without its extension. The setters store the new value and then
 * save the whole record. The order in DeclareMembers is the order of keys in the file, which the
 * tests compare byte for byte, so reordering changes the expected texts.
 */
#pragma once

#include <string>

#include "framework/persistence/SaveData.h"

// Records shaped like the game's four save files, for the persistence tests.
namespace zor::persistence::fixtures {

class CurrencyRecord : public SaveData<CurrencyRecord> {
 public:
  static void DeclareMembers(SaveMembers<CurrencyRecord>& m) {
    // As a member of the class, this function may take the address of a private variable. The key
    // is the variable's own name, underscore included.
    m.Field("_gold", &CurrencyRecord::_gold);
    m.Property("Diamonds", &CurrencyRecord::Diamonds, &CurrencyRecord::SetDiamonds);
  }
  double Gold() const { return _gold; }
  void SetGold(double gold) {
    // The value is stored first because Save writes the record as it stands at that moment.
    _gold = gold;
    Save();
  }
  double Diamonds() const { return _diamonds; }
  void SetDiamonds(double diamonds) {
    _diamonds = diamonds;
    Save();
  }

 protected:
  std::string SaveFile() const override { return "currencyService"; }

 private:
  double _gold = 0.0;
  double _diamonds = 0.0;
};

class LevelRecord : public SaveData<LevelRecord> {
 public:
  static void DeclareMembers(SaveMembers<LevelRecord>& m) {
    m.Property("Level", &LevelRecord::Level, &LevelRecord::SetLevel);
  }
  int Level() const { return _level; }
  void SetLevel(int level) {
    _level = level;
    Save();
  }

 protected:
  std::string SaveFile() const override { return "levelService"; }

 private:
  // A load that finds no usable level leaves this 1.
  int _level = 1;
};

class UserRecord : public SaveData<UserRecord> {
 public:
  static void DeclareMembers(SaveMembers<UserRecord>& m) {
    // These setters call Save, yet loading a whole record must leave its file untouched, which the
    // tests check by inode.
    m.Property("Username", &UserRecord::Username, &UserRecord::SetUsername);
    m.Property("IconIndex", &UserRecord::IconIndex, &UserRecord::SetIconIndex);
    m.Property("Trophies", &UserRecord::Trophies, &UserRecord::SetTrophies);
  }
  const std::string& Username() const { return _username; }
  void SetUsername(const std::string& username) {
    _username = username;
    Save();
  }
  int IconIndex() const { return _iconIndex; }
  void SetIconIndex(int iconIndex) {
    _iconIndex = iconIndex;
    Save();
  }
  int Trophies() const { return _trophies; }
  void SetTrophies(int trophies) {
    _trophies = trophies;
    Save();
  }

 protected:
  std::string SaveFile() const override { return "userService"; }

 private:
  // Tests recognise a record that fell back to its defaults by this name.
  std::string _username = "Player";
  int _iconIndex = 0;
  int _trophies = 0;
};

class AudioRecord : public SaveData<AudioRecord> {
 public:
  static void DeclareMembers(SaveMembers<AudioRecord>& m) {
    m.Field("_isMusicOn", &AudioRecord::_isMusicOn);
    m.Property("AreSoundsOn", &AudioRecord::AreSoundsOn, &AudioRecord::SetAreSoundsOn);
    m.Property("AreVibrationsOn", &AudioRecord::AreVibrationsOn, &AudioRecord::SetAreVibrationsOn);
  }
  bool IsMusicOn() const { return _isMusicOn; }
  void SetIsMusicOn(bool on) {
    _isMusicOn = on;
    Save();
  }
  bool AreSoundsOn() const { return _areSoundsOn; }
  void SetAreSoundsOn(bool on) {
    _areSoundsOn = on;
    Save();
  }
  bool AreVibrationsOn() const { return _areVibrationsOn; }
  void SetAreVibrationsOn(bool on) {
    _areVibrationsOn = on;
    Save();
  }

 protected:
  std::string SaveFile() const override { return "audioService"; }

 private:
  // All three start as true, so a false after loading into a new record comes from the file.
  bool _isMusicOn = true;
  bool _areSoundsOn = true;
  bool _areVibrationsOn = true;
};

}  // namespace zor::persistence::fixtures
