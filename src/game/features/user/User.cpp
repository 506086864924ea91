/*
 * Builds a user either from separate values or from an opponent's model, and turns an icon index
 * into a sprite name.
 */
#include "game/features/user/User.h"

#include "game/features/user/UserModel.h"

namespace zor::user {

User::User(std::string name, int iconIndex, int trophies, std::vector<std::string> profileIcons)
    : _profileIcons(std::move(profileIcons)) {
  SetName(std::move(name));
  SetIconIndex(iconIndex);
  SetTrophies(trophies);
}

User::User(const UserModel& model)
    : _name(model.Name()), _icon(model.Icon()), _trophies(model.Trophies()) {}

void User::SetIconIndex(int iconIndex) {
  _iconIndex = iconIndex;
  // With three icons, 2 picks the last; 3 and -1 give an empty name, though _iconIndex keeps them.
  const bool inList = iconIndex >= 0 && static_cast<std::size_t>(iconIndex) < _profileIcons.size();
  _icon = inList ? _profileIcons[static_cast<std::size_t>(iconIndex)] : std::string();
}

}  // namespace zor::user
