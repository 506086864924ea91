#pragma once

namespace engine {
class Content;
}

namespace zor::powerups {

// The pick-up records and view component content files may name.
void RegisterPowerUpContent(engine::Content& content);

}  // namespace zor::powerups
