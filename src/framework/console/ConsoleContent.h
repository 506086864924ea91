#pragma once

namespace engine {
class Content;
}

namespace zor::console {

// Registers the console's components (its panel and its suggestions).
void RegisterConsoleContent(engine::Content& content);

}  // namespace zor::console
