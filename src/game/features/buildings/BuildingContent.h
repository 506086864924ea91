#pragma once

namespace engine {
class Content;
class ContentErrors;
}  // namespace engine

namespace zor::buildings {

// The building records and view components content files may name.
void RegisterBuildingContent(engine::Content& content);

// Checks that need more than one record or a whole map: every building kind has a bonus row
// for each tier up to _maxTier; every building a map pre-places stands on one of its cells
// (within distance 1). A pre-placed building without a model is only warned about: it stays
// inert.
void CheckBuildingContent(const engine::Content& content, engine::ContentErrors& errors);

}  // namespace zor::buildings
