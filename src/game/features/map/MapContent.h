#pragma once

namespace engine {
class Content;
}

namespace zor::maps {

// The board's records (MapServiceSettings, CannonSettings) and components (MapView,
// SquareCellView, CannonView).
void RegisterMapContent(engine::Content& content);

}  // namespace zor::maps
