#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Record.h"
#include "game/features/user/UserModel.h"

namespace zor::user {

class UserServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "UserServiceSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  // The opponents, in roster order.
  [[nodiscard]] const std::vector<std::shared_ptr<UserModel>>& Models() const { return _models; }
  // Sprite names of the icons a player can have.
  [[nodiscard]] const std::vector<std::string>& ProfileIcons() const { return _profileIcons; }
  [[nodiscard]] int TrophiesPerVictory() const { return _trophiesPerVictory; }
  // Added as authored, so a defeat costs trophies when it is negative.
  [[nodiscard]] int TrophiesPerDefeat() const { return _trophiesPerDefeat; }

 private:
  std::vector<std::shared_ptr<UserModel>> _models;
  std::vector<std::string> _profileIcons;
  int _trophiesPerVictory = 0;
  int _trophiesPerDefeat = 0;
};

}  // namespace zor::user
