#include "game/content/GameContent.h"

#include "engine/content/Content.h"
#include "engine/content/EngineComponents.h"

namespace zor {

void RegisterGameContent(engine::Content& content) {
  engine::RegisterEngineComponents(content.Components());
}

}  // namespace zor
