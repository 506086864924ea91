#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/IZorService.h"

namespace zor::user {

class User;

// The player's profile (saved in "userService") and the fixed roster of computer opponents
// whose names, icons and trophies the screens show. Opponents' trophies never change.
class IUserService : public zor::core::IZorService {
 public:
  // The player; exists once the service is injected.
  [[nodiscard]] virtual std::shared_ptr<User> GetUser() const = 0;
  // One per opponent model in roster order; filled by Init.
  [[nodiscard]] virtual const std::vector<std::shared_ptr<User>>& Opponents() const = 0;
  // The opponent of the current or last match; null until the first GenerateNewOpponent.
  [[nodiscard]] virtual std::shared_ptr<User> Opponent() const = 0;
  // A new list at every call: opponents in roster order and the player last, stably sorted
  // by trophies, highest first (so at a tie opponents come before the player).
  [[nodiscard]] virtual std::vector<std::shared_ptr<User>> SortedUsers() const = 0;
  [[nodiscard]] virtual int TrophiesPerVictory() const = 0;
  [[nodiscard]] virtual int TrophiesPerDefeat() const = 0;

  virtual void Init() = 0;
  virtual void GenerateNewOpponent() = 0;
  // Adds to the player's trophies as given, without bounds, and saves.
  virtual void AddTrophies(int trophies) = 0;
  // Clamps to the profile-icon list, saves, and gives the player that icon.
  virtual void SetUserIconIndex(int iconIndex) = 0;
  virtual void SetUsername(const std::string& value) = 0;
};

}  // namespace zor::user
