/*
 * Reads the list of levels and validates it as a whole and level by level.
 */
#include "game/services/level/LevelServiceSettings.h"

#include <string>

namespace zor::level {

void LevelServiceSettings::Describe(engine::Fields& fields) { fields.Field("_levels", _levels); }

void LevelServiceSettings::Validate(engine::Fields& faults) {
  // LevelService takes a remainder by the list's size, so zero levels cannot work.
  if (_levels.empty()) faults.Fault("_levels", "needs at least one level");
  for (std::size_t i = 0; i < _levels.size(); ++i) {
    _levels[i].Validate(faults, "_levels[" + std::to_string(i) + "]");
  }
}

}  // namespace zor::level
