#pragma once

#include <vector>

#include "engine/ui/UIHit.h"
#include "engine/ui/UIRaycaster.h"
#include "framework/core/ITickable.h"
#include "game/features/input/IInputService.h"

namespace engine {
class Scene;
}

namespace zor::input {

// Reads the scene's engine::Input once per tick and raises down, hold and up, in that order,
// each on its own check: a frame with both a press and a release raises both.
class InputService : public IInputService, public core::ITickable {
 public:
  // Reads the input of, and hit-tests the UI of, the given scene, which outlives the service.
  explicit InputService(engine::Scene& scene) : _scene(scene) {}
  void HandleDependenciesInjected() override {}

  // Registers with TickService; never unregistered.
  void Run() override;
  void Tick(float deltaTime, float unscaledDeltaTime) override;
  [[nodiscard]] bool IsPointerOverUIObject(glm::vec2 position) override;

 private:
  engine::Scene& _scene;
  // Reused with its result list, so a warm hit test does not allocate.
  engine::ui::UIRaycaster _raycaster;
  std::vector<engine::ui::UIHit> _raycastResults;
};

}  // namespace zor::input
