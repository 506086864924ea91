#pragma once

namespace engine {
class Content;
}

namespace zor::buildings {

// The building records and view components content files may name.
void RegisterBuildingContent(engine::Content& content);

}  // namespace zor::buildings
