#pragma once

#include <vector>

#include "engine/ui/UIHit.h"
#include "engine/ui/UIRaycaster.h"
#include "framework/core/ITickable.h"
#include "game/features/input/IInputService.h"

namespace zor::input {

// Reads the scene's engine::Input once per tick and raises down, hold and up, in that order,
// each on its own check: a frame with both a press and a release raises both.
class InputService : public IInputService, public core::ITickable {
 public:
  void HandleDependenciesInjected() override {}

  // Registers with TickService; never unregistered.
  void Run() override;
  void Tick(float deltaTime, float unscaledDeltaTime) override;
  [[nodiscard]] bool IsPointerOverUIObject(glm::vec2 position) override;

 private:
  // Reused with its result list, so a warm hit test does not allocate.
  engine::ui::UIRaycaster _raycaster;
  std::vector<engine::ui::UIHit> _raycastResults;
};

}  // namespace zor::input
