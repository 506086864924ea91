#pragma once

#include <string>

namespace engine {
class Content;
class ContentErrors;
}  // namespace engine

namespace engine::ui {

// Names every Image (of any registered kind) in the content's templates whose `_sprite` is not a
// sprite of the content's sprites/ folder (such an image would silently draw nothing).
void CheckImageSprites(const Content& content, ContentErrors& errors);

// Whether `name` is a sprite of the content's sprites/ folder.
bool HasSprite(const Content& content, const std::string& name);

}  // namespace engine::ui
