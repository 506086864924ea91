#pragma once

namespace engine {
class Content;
}

namespace zor::core {

// Registers the framework core's components (the task runner).
void RegisterCoreContent(engine::Content& content);

}  // namespace zor::core
