#pragma once

namespace engine {
class GameObject;
}

namespace zor::core {

// What an object hands to an action area's listeners; the area itself never calls these.
class IActionAreaTriggerer {
 public:
  virtual ~IActionAreaTriggerer() = default;
  virtual void HandleAreaCenterEntered(engine::GameObject& area) = 0;
  virtual void HandleAreaCenterExited(engine::GameObject& area) = 0;
  virtual void HandleAreaEntered(engine::GameObject& area) = 0;
};

}  // namespace zor::core
