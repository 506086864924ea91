/*
 * Declares the one call that registers the user feature's record types.
 */
#pragma once

namespace engine {
class Content;
}

namespace zor::user {

void RegisterUserContent(engine::Content& content);

}  // namespace zor::user
