#pragma once

namespace engine {
class Content;
class ContentErrors;
}  // namespace engine

namespace zor::vfx {

// The effect view and the service's settings record.
void RegisterVfxServiceContent(engine::Content& content);
// Every effect template of the settings must build with a VfxView at its root that points to
// its particle emitter (the emitter's main duration is the effect's lifetime).
void CheckVfxServiceContent(const engine::Content& content, engine::ContentErrors& errors);

}  // namespace zor::vfx
