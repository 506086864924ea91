/*
 * Keeps the player's saved profile and the User shown on screen in step, and turns the roster
 * models into opponents. Injection comes first, as it loads the profile and makes the player; Init
 * then fills the opponent slots. Later changes go to both the save data and the player.
 */
#include "game/features/user/UserService.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/core/Injections.h"
#include "framework/helpers/SaturatingAdd.h"
#include "game/features/user/User.h"

namespace zor::user {

void UserService::DeclareInjections(zor::core::Injections& injections) {
  injections.Field("_settings", _settings);
}

void UserService::HandleDependenciesInjected() {
  _saveData = UserServiceSaveData().Load();
  const int iconCount = static_cast<int>(_settings->ProfileIcons().size());
  // An empty name marks a profile that has not been made yet; the new one also starts with 0
  // trophies.
  if (_saveData.Username().empty()) {
    const std::string name = "Player" + std::to_string(_random.NextInt(1000, 9999));
    _saveData.SetNewProfile(name, _random.NextInt(0, iconCount));
  }
  // The icon list may have been shortened since the profile was saved.
  const int storedIcon = _saveData.IconIndex();
  // With four icons a stored 6 becomes 3. An index already in range is left alone, which avoids a
  // needless save.
  if (ClampIconIndex(storedIcon) != storedIcon) _saveData.SetIconIndex(ClampIconIndex(storedIcon));

  _user = std::make_shared<User>(_saveData.Username(), _saveData.IconIndex(), _saveData.Trophies(),
                                 _settings->ProfileIcons());
  // Reserves one null slot per model, which Init fills by position.
  _opponents.assign(_settings->Models().size(), nullptr);
}

void UserService::Init() {
  const auto& models = _settings->Models();
  for (std::size_t i = 0; i < models.size(); ++i) {
    _opponents[i] = std::make_shared<User>(*models[i]);
  }
}

std::vector<std::shared_ptr<User>> UserService::SortedUsers() const {
  std::vector<std::shared_ptr<User>> users;
  for (const auto& opponent : _opponents) {
    if (opponent != nullptr) users.push_back(opponent);  // empty until Init
  }
  // The player must exist by now, because the sort reads the trophies of every entry.
  users.push_back(_user);
  // Stable: at a tie opponents stay before the player and in roster order.
  std::stable_sort(users.begin(), users.end(),
                   [](const auto& a, const auto& b) { return a->Trophies() > b->Trophies(); });
  return users;
}

int UserService::TrophiesPerVictory() const { return _settings->TrophiesPerVictory(); }

int UserService::TrophiesPerDefeat() const { return _settings->TrophiesPerDefeat(); }

void UserService::GenerateNewOpponent() {
  const int count = static_cast<int>(_opponents.size());
  // With five opponents the index must be 0 to 4, so this relies on NextInt leaving out its upper
  // bound. Before Init the slot drawn is null. The same opponent may come up twice in a row.
  _opponent = _opponents[static_cast<std::size_t>(_random.NextInt(0, count))];
}

void UserService::AddTrophies(int trophies) {
  // One total, worked out from the saved count, goes to both the player and the save, so the two
  // cannot drift apart.
  const int total = core::SaturatingAdd(_saveData.Trophies(), trophies);
  _user->SetTrophies(total);
  _saveData.SetTrophies(total);
}

void UserService::SetUserIconIndex(int iconIndex) { SetIconIndex(ClampIconIndex(iconIndex)); }

void UserService::SetUsername(const std::string& value) {
  _saveData.SetUsername(value);
  _user->SetName(value);
}

const std::string& UserService::Username() const { return _saveData.Username(); }

int UserService::IconIndex() const { return _saveData.IconIndex(); }

void UserService::SetIconIndex(int iconIndex) {
  _saveData.SetIconIndex(iconIndex);
  _user->SetIconIndex(iconIndex);
}

int UserService::ClampIconIndex(int iconIndex) const {
  // With eight icons, 9 becomes 7 and -2 becomes 0. An empty list gives -1 here; raising it to 0
  // keeps the bounds in the order std::clamp requires.
  const int last = static_cast<int>(_settings->ProfileIcons().size()) - 1;
  return std::clamp(iconIndex, 0, std::max(last, 0));
}

}  // namespace zor::user
