#pragma once

#include <string>
#include <vector>

namespace zor::user {

class UserModel;

// A person shown on a screen: the player or a computer opponent. The profile-icon list is
// shared by all users and replaced whenever a player is made from values.
class User {
 public:
  // The player. Sets the shared icon list first, so the icon index can pick from it.
  User(std::string name, int iconIndex, int trophies, std::vector<std::string> profileIcons);
  // An opponent: copies the model's name, icon and trophies; its icon index stays 0.
  explicit User(const UserModel& model);

  [[nodiscard]] const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  [[nodiscard]] int IconIndex() const { return _iconIndex; }
  // Also sets Icon from the shared list; an index outside it leaves no icon rather than
  // reading past the list.
  void SetIconIndex(int iconIndex);
  // A sprite name; empty when there is none.
  [[nodiscard]] const std::string& Icon() const { return _icon; }
  [[nodiscard]] int Trophies() const { return _trophies; }
  void SetTrophies(int trophies) { _trophies = trophies; }

  [[nodiscard]] static const std::vector<std::string>& ProfileIcons() { return s_profileIcons; }
  static void ResetForTests() { s_profileIcons.clear(); }

 private:
  std::string _name;
  int _iconIndex = 0;
  std::string _icon;
  int _trophies = 0;

  static std::vector<std::string> s_profileIcons;
};

}  // namespace zor::user
