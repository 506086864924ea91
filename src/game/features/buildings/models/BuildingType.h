#pragma once

#include <string_view>
#include <vector>

namespace zor::buildings {

// Stored as int in content and saves; the values are fixed.
enum class BuildingType {
  WALL = 0,
  ADVANCED_UNIT_CLASS = 1,
  ECONOMY = 2,
  HEALTH = 3,
  DAMAGE = 4,
  BUMPER = 5,
  BUMPER_SWITCH = 6,
};

// Member names in value order, as authored.
const std::vector<std::string_view>& BuildingTypeNames();

}  // namespace zor::buildings
