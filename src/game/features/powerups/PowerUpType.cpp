/*
 * Supplies the power-up names as one shared list whose index is the enum value.
 */
#include "game/features/powerups/PowerUpType.h"

namespace zor::powerups {

const std::vector<std::string_view>& PowerUpTypeNames() {
  // Built on the first call and shared afterwards; index 3 gives "SHIELD", as SHIELD = 3.
  static const std::vector<std::string_view> names = {"PLUS_ONE", "SWORDSMAN", "PIKEMAN", "SHIELD",
                                                      "ARCHER",   "PRIEST",    "ROGUE"};
  return names;
}

}  // namespace zor::powerups
