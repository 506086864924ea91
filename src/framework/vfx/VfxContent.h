/*
 * Declares the call that makes the effect component known to a content object.
 */
#pragma once

namespace engine {
class Content;
}

namespace zor::vfx {

void RegisterVfxContent(engine::Content& content);

}  // namespace zor::vfx
