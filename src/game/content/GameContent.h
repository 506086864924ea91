#pragma once

namespace engine {
class Content;
class ContentErrors;
}  // namespace engine

namespace zor {

// Registers every record type and component type of the game, so content files can name them.
// Each feature adds one call to its own Register...Content here.
void RegisterGameContent(engine::Content& content);

// The checks that span several records or templates, run once the content has loaded (by
// check-content and at start). Each feature adds one call to its own Check...Content here.
void CheckGameContent(const engine::Content& content, engine::ContentErrors& errors);

}  // namespace zor
