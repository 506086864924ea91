#pragma once

#include <string>

#include "framework/persistence/SaveData.h"

namespace zor::user {

// The player's profile, saved in "userService" through its three properties at every change.
class UserServiceSaveData : public zor::persistence::SaveData<UserServiceSaveData> {
 public:
  static void DeclareMembers(zor::persistence::SaveMembers<UserServiceSaveData>& members);

  [[nodiscard]] const std::string& Username() const { return _username; }
  void SetUsername(const std::string& username);
  [[nodiscard]] int IconIndex() const { return _iconIndex; }
  void SetIconIndex(int iconIndex);
  [[nodiscard]] int Trophies() const { return _trophies; }
  void SetTrophies(int trophies);
  // A fresh profile with no trophies, saved in one write.
  void SetNewProfile(const std::string& username, int iconIndex);

 protected:
  [[nodiscard]] std::string SaveFile() const override { return "userService"; }

 private:
  std::string _username;
  int _iconIndex = 0;
  int _trophies = 0;
};

}  // namespace zor::user
