#pragma once

#include "game/services/vfx/IVfxService.h"

namespace zor::vfx {

// Inert stand-in: subscribes to nothing and plays no effect.
class MockVfxService : public IVfxService {
 public:
  void HandleDependenciesInjected() override {}
};

}  // namespace zor::vfx
