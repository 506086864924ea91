#pragma once

#include <string_view>
#include <vector>

namespace zor::units {

// WARRIOR is the base kind, the only one a class building can turn into another class.
// ARCHER is the only ranged class; PRIEST heals its own side instead of attacking.
enum class UnitClass {
  WARRIOR = 0,
  SWORDSMAN = 1,
  PIKEMAN = 2,
  SHIELD = 3,
  ARCHER = 4,
  PRIEST = 5,
  ROGUE = 6
};

// Authored names, indexed by the enumeration's value.
inline const std::vector<std::string_view>& UnitClassNames() {
  static const std::vector<std::string_view> names = {"WARRIOR", "SWORDSMAN", "PIKEMAN", "SHIELD",
                                                      "ARCHER",  "PRIEST",    "ROGUE"};
  return names;
}

}  // namespace zor::units
