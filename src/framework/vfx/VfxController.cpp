#include "framework/vfx/VfxController.h"

#include "framework/vfx/VfxView.h"

namespace zor::vfx {

VfxView* VfxController::SpawnVfx(const VfxViewParams& params) const { return VfxView::Create(params); }

}  // namespace zor::vfx
