#pragma once

#include <string>
#include <vector>

namespace zor::user {

class UserModel;

// A person shown on a screen: the player or a computer opponent. Only the player is made with
// the profile-icon list its icon index picks from.
class User {
 public:
  // The player. Keeps the icon list first, so the icon index can pick from it.
  User(std::string name, int iconIndex, int trophies, std::vector<std::string> profileIcons);
  // An opponent: copies the model's name, icon and trophies; its icon index stays 0.
  explicit User(const UserModel& model);

  [[nodiscard]] const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  [[nodiscard]] int IconIndex() const { return _iconIndex; }
  // Also sets Icon from the icon list; an index outside it leaves no icon rather than
  // reading past the list.
  void SetIconIndex(int iconIndex);
  // A sprite name; empty when there is none.
  [[nodiscard]] const std::string& Icon() const { return _icon; }
  [[nodiscard]] int Trophies() const { return _trophies; }
  void SetTrophies(int trophies) { _trophies = trophies; }

  [[nodiscard]] const std::vector<std::string>& ProfileIcons() const { return _profileIcons; }

 private:
  std::string _name;
  int _iconIndex = 0;
  std::string _icon;
  int _trophies = 0;
  std::vector<std::string> _profileIcons;
};

}  // namespace zor::user
