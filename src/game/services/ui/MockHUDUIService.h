#pragma once

#include "game/services/ui/IHUDUIService.h"

namespace zor::ui {

// Inert stand-in: creates no screen and shows nothing.
class MockHUDUIService : public IHUDUIService {
 public:
  void HandleDependenciesInjected() override {}
  void HandleGameLoaded() override {}
};

}  // namespace zor::ui
