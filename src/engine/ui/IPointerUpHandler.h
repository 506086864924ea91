#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

// Implemented by a component that wants to know when a press that began on its UI object (or
// on a child without a handler of its own) ends, wherever the pointer is then.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
