#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

// Implemented by a component that wants to know when a press begins on its UI object. The
// event system gives the press to the topmost raycast target under the pointer, or to the
// nearest parent of it that has a handler.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
