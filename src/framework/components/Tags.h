#pragma once

#include <string_view>

namespace zor::core {

// The tag names objects carry in the scene.
struct Tags {
  static constexpr std::string_view PLAYER = "Player";
  static constexpr std::string_view ENEMY = "Enemy";
  static constexpr std::string_view FAKE_PLAYER = "FakePlayer";

  static constexpr std::string_view Player() { return PLAYER; }
  static constexpr std::string_view Enemy() { return ENEMY; }
  static constexpr std::string_view FakePlayer() { return FAKE_PLAYER; }
};

}  // namespace zor::core
