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
  virtual ClickEvent& OnClickDown() = 0;
  // Held this frame, the frame of the press included, the frame of the release not.
  virtual ClickEvent& OnClickHold() = 0;
  // Released this frame.
  virtual ClickEvent& OnClickUp() = 0;

  // Starts the per-frame ticks.
  virtual void Run() = 0;
  // Whether any UI element on UI_LAYER is under `position`.
  [[nodiscard]] virtual bool IsPointerOverUIObject(glm::vec2 position) = 0;
};

}  // namespace zor::input
