#pragma once

#include "framework/vfx/VfxViewParams.h"

namespace zor::vfx {

class VfxView;

// The way a game service shows effects; keeps no state of its own.
class VfxController {
 public:
  // The effect now shown.
  VfxView* SpawnVfx(const VfxViewParams& params) const;
};

}  // namespace zor::vfx
