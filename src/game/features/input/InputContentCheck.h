#pragma once

namespace engine {
class Content;
class ContentErrors;
}  // namespace engine

namespace zor::input {

// A world canvas that carries a button must lie wholly on the UI layer: otherwise a press on
// the button is also a press on the board under it (the building behind a delete button
// would be picked up, deleted, and dropped back onto a cell that then stays taken).
void CheckInputContent(const engine::Content& content, engine::ContentErrors& errors);

}  // namespace zor::input
