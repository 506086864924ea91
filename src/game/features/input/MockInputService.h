#pragma once

#include "game/features/input/IInputService.h"

namespace zor::input {

// Input without a pointer: events that are never raised, never over the UI.
class MockInputService : public IInputService {
 public:
  void HandleDependenciesInjected() override {}
  ClickEvent& OnClickDown() override { return _onClickDown; }
  ClickEvent& OnClickHold() override { return _onClickHold; }
  ClickEvent& OnClickUp() override { return _onClickUp; }
  void Run() override {}
  [[nodiscard]] bool IsPointerOverUIObject(glm::vec2 /*position*/) override { return false; }

 private:
  ClickEvent _onClickDown;
  ClickEvent _onClickHold;
  ClickEvent _onClickUp;
};

}  // namespace zor::input
