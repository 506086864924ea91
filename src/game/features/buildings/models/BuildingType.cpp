/*
 * Supplies the BuildingType names as one shared table, built on the first call and returned by
 * reference.
 */
#include "game/features/buildings/models/BuildingType.h"

namespace zor::buildings {

const std::vector<std::string_view>& BuildingTypeNames() {
  // Position alone links a name to its value, so the order must follow the enum: index 4 is
  // "DAMAGE".
  static const std::vector<std::string_view> names = {
      "WALL", "ADVANCED_UNIT_CLASS", "ECONOMY", "HEALTH", "DAMAGE", "BUMPER", "BUMPER_SWITCH"};
  return names;
}

}  // namespace zor::buildings
