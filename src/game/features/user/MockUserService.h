/*
 * Implements the user service with no state that can change: queries give null, zero or an empty
 * list, and commands do nothing. Code using it must therefore cope with a null player and a null
 * opponent.
 */
#pragma once

#include "game/features/user/IUserService.h"

namespace zor::user {

// Inert stand-in: no player, no opponents, no trophies; every operation is ignored.
class MockUserService : public IUserService {
 public:
  void HandleDependenciesInjected() override {}

  [[nodiscard]] std::shared_ptr<User> GetUser() const override { return nullptr; }
  [[nodiscard]] const std::vector<std::shared_ptr<User>>& Opponents() const override {
    return _noUsers;
  }
  [[nodiscard]] std::shared_ptr<User> Opponent() const override { return nullptr; }
  [[nodiscard]] std::vector<std::shared_ptr<User>> SortedUsers() const override { return {}; }
  [[nodiscard]] int TrophiesPerVictory() const override { return 0; }
  [[nodiscard]] int TrophiesPerDefeat() const override { return 0; }

  void Init() override {}
  void GenerateNewOpponent() override {}
  void AddTrophies(int) override {}
  void SetUserIconIndex(int) override {}
  void SetUsername(const std::string&) override {}

 private:
  // Opponents returns a reference, so the empty list has to be a member that outlives the call.
  std::vector<std::shared_ptr<User>> _noUsers;
};

}  // namespace zor::user
