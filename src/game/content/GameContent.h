#pragma once

namespace engine {
class Content;
}

namespace zor {

// Registers every record type and component type of the game, so content files can name them.
// Each feature adds one call to its own Register...Content here.
void RegisterGameContent(engine::Content& content);

}  // namespace zor
