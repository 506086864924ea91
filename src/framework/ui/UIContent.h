#pragma once

namespace engine {
class Content;
}

namespace zor::core {

// Registers the framework's UI components (sliders and their handle).
void RegisterUIContent(engine::Content& content);

}  // namespace zor::core
