#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace zor::core {

class IActionAreaTriggerer;

// One listener of an action area: objects with this tag run its actions when they enter or
// leave, provided they carry an IActionAreaTriggerer.
class ActionAreaTrigger {
 public:
  using Action = std::function<void(IActionAreaTriggerer&)>;

  ActionAreaTrigger(std::string tag, Action enterAction, Action exitAction)
      : _tag(std::move(tag)),
        _enterAction(std::move(enterAction)),
        _exitAction(std::move(exitAction)) {}

  [[nodiscard]] const std::string& Tag() const { return _tag; }

  void InvokeOnEntered(engine::GameObject& other) const;
  void InvokeOnExited(engine::GameObject& other) const;

 private:
  std::string _tag;
  Action _enterAction;
  Action _exitAction;
};

}  // namespace zor::core
