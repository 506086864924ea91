#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/features/user/IUserService.h"
#include "game/features/user/UserServiceSaveData.h"
#include "game/features/user/UserServiceSettings.h"

namespace engine {
class Random;
}

namespace zor::user {

class UserService : public IUserService {
 public:
  // Names, icons and opponents are drawn from `random`, which outlives the service.
  explicit UserService(engine::Random& random) : _random(random) {}
  void DeclareInjections(zor::core::Injections& injections) override;
  // Loads the profile, drawing a new name and icon when it has no name, and makes the player.
  void HandleDependenciesInjected() override;

  [[nodiscard]] std::shared_ptr<User> GetUser() const override { return _user; }
  [[nodiscard]] const std::vector<std::shared_ptr<User>>& Opponents() const override {
    return _opponents;
  }
  [[nodiscard]] std::shared_ptr<User> Opponent() const override { return _opponent; }
  [[nodiscard]] std::vector<std::shared_ptr<User>> SortedUsers() const override;
  [[nodiscard]] int TrophiesPerVictory() const override;
  [[nodiscard]] int TrophiesPerDefeat() const override;

  // Makes one opponent per roster model.
  void Init() override;
  void GenerateNewOpponent() override;
  void AddTrophies(int trophies) override;
  void SetUserIconIndex(int iconIndex) override;
  void SetUsername(const std::string& value) override;

  [[nodiscard]] const std::string& Username() const;
  [[nodiscard]] int IconIndex() const;
  // Unlike SetUserIconIndex, stores the index unclamped; the player then shows no icon.
  void SetIconIndex(int iconIndex);

 private:
  [[nodiscard]] int ClampIconIndex(int iconIndex) const;

  engine::Random& _random;
  UserServiceSettings* _settings = nullptr;
  UserServiceSaveData _saveData;
  std::shared_ptr<User> _user;
  std::vector<std::shared_ptr<User>> _opponents;
  std::shared_ptr<User> _opponent;
};

}  // namespace zor::user
