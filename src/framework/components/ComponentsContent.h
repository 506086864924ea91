/*
 * Declares the function that registers the framework's scene components with a Content.
 */
#pragma once

namespace engine {
class Content;
}

namespace zor::core {

void RegisterComponentsContent(engine::Content& content);

}  // namespace zor::core
