#pragma once

#include <string_view>
#include <vector>

namespace zor::powerups {

// Values 1 to 6 name the same classes as the unit classes of the same value.
enum class PowerUpType {
  PLUS_ONE = 0,
  SWORDSMAN = 1,
  PIKEMAN = 2,
  SHIELD = 3,
  ARCHER = 4,
  PRIEST = 5,
  ROGUE = 6,
};

// Member names in value order, as authored.
const std::vector<std::string_view>& PowerUpTypeNames();

}  // namespace zor::powerups
