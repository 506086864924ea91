/*
 * Declares the one function that registers the level content.
 */
#pragma once

namespace engine {
class Content;
}

namespace zor::level {

void RegisterLevelContent(engine::Content& content);

}  // namespace zor::level
