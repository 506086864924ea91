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

}  // namespace zor::user
