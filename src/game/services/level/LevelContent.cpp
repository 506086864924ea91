/*
 * Registers the level settings as a record type with the content system.
 */
#include "game/services/level/LevelContent.h"

#include "engine/content/Content.h"
#include "game/services/level/LevelServiceSettings.h"

namespace zor::level {

void RegisterLevelContent(engine::Content& content) {
  content.RegisterRecord<LevelServiceSettings>();
}

}  // namespace zor::level
