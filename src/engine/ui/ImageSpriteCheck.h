#pragma once

namespace engine {
class Content;
class ContentErrors;
}  // namespace engine

namespace engine::ui {

// Names every Image (of any registered kind) in the content's templates whose `_sprite` is not a sprite of the
// content's sprites/ folder (such an image would silently draw nothing).
void CheckImageSprites(const Content& content, ContentErrors& errors);

}  // namespace engine::ui
