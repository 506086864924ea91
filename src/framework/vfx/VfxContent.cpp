/*
 * Registers the effect view with the content's component registry under its class name.
 */
#include "framework/vfx/VfxContent.h"

#include "engine/content/Content.h"
#include "framework/vfx/VfxView.h"

namespace zor::vfx {

void RegisterVfxContent(engine::Content& content) {
  content.Components().Register<VfxView>("VfxView");
}

}  // namespace zor::vfx
