/*
 * Binds the match count to its saved property and saves it on each change.
 */
#include "game/services/level/LevelServiceSaveData.h"

#include <algorithm>

namespace zor::level {

void LevelServiceSaveData::DeclareMembers(
    zor::persistence::SaveMembers<LevelServiceSaveData>& members) {
  // The string is the saved key: renaming it would lose existing counts.
  members.Property("Level", &LevelServiceSaveData::Level, &LevelServiceSaveData::SetLevel);
}

void LevelServiceSaveData::SetLevel(int level) {
  _level = std::max(level, 0);
  Save();
}

}  // namespace zor::level
