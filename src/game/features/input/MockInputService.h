#pragma once

#include "game/features/input/IInputService.h"

namespace zor::input {

// Input without a pointer: events that are never raised, never over the UI.
class MockInputService : public IInputService {
 public:
  void HandleDependenciesInjected() override {}
  void Run() override {}
  [[nodiscard]] bool IsPointerOverUIObject(glm::vec2 /*position*/) override { return false; }
};

}  // namespace zor::input
