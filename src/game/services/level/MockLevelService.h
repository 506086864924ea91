#pragma once

#include "game/services/level/ILevelService.h"

namespace zor::level {

// Inert stand-in: loads no board and never offers the level's bumpers.
class MockLevelService : public ILevelService {
 public:
  void HandleDependenciesInjected() override {}
  std::optional<std::vector<std::shared_ptr<zor::buildings::BuildingModel>>> RollLevelBumpers()
      override {
    return std::nullopt;
  }
};

}  // namespace zor::level
