#pragma once

#include "game/features/powerups/IPowerUpService.h"

namespace zor::powerups {

// Inert stand-in: never spawns anything.
class MockPowerUpService : public IPowerUpService {
 public:
  void HandleDependenciesInjected() override {}
  void Run() override {}
};

}  // namespace zor::powerups
