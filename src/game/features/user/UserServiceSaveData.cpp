/*
 * Names the saved properties of the profile and calls Save after every change, so callers never
 * have to save by themselves. Each property pairs a getter with its setter.
 */
#include "game/features/user/UserServiceSaveData.h"

namespace zor::user {

void UserServiceSaveData::DeclareMembers(
    zor::persistence::SaveMembers<UserServiceSaveData>& members) {
  members.Property("Username", &UserServiceSaveData::Username, &UserServiceSaveData::SetUsername);
  members.Property("IconIndex", &UserServiceSaveData::IconIndex,
                   &UserServiceSaveData::SetIconIndex);
  members.Property("Trophies", &UserServiceSaveData::Trophies, &UserServiceSaveData::SetTrophies);
}

void UserServiceSaveData::SetUsername(const std::string& username) {
  _username = username;
  Save();
}

void UserServiceSaveData::SetIconIndex(int iconIndex) {
  _iconIndex = iconIndex;
  Save();
}

void UserServiceSaveData::SetTrophies(int trophies) {
  _trophies = trophies;
  Save();
}

// Sets the fields directly, because going through the three setters would save three times, twice
// with a half-made profile.
void UserServiceSaveData::SetNewProfile(const std::string& username, int iconIndex) {
  _username = username;
  _iconIndex = iconIndex;
  _trophies = 0;
  Save();
}

}  // namespace zor::user
