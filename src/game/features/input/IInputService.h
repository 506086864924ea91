#pragma once

#include <glm/vec2.hpp>

#include "framework/core/Event.h"
#include "framework/core/IZorService.h"

namespace zor::input {

// The primary pointer as three per-frame events carrying its screen position (game pixels,
// y up), and the question whether a screen position lies over the user interface.
class IInputService : public core::IZorService {
 public:
  using ClickEvent = core::Event<glm::vec2>;

  // The scene layer of user-interface elements.
  static constexpr int UI_LAYER = 5;

  // Pressed this frame.
  ClickEvent& OnClickDown() { return _onClickDown; }
  // Held this frame, the frame of the press included, the frame of the release not.
  ClickEvent& OnClickHold() { return _onClickHold; }
  // Released this frame.
  ClickEvent& OnClickUp() { return _onClickUp; }

  // Starts the per-frame ticks.
  virtual void Run() = 0;
  // Whether any UI element on UI_LAYER is under `position`.
  [[nodiscard]] virtual bool IsPointerOverUIObject(glm::vec2 position) = 0;

 private:
  ClickEvent _onClickDown;
  ClickEvent _onClickHold;
  ClickEvent _onClickUp;
};

}  // namespace zor::input
