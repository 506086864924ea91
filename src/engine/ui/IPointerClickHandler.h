#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

// Implemented by a component that wants a click: a press that began and ended on its UI
// object (or children without a handler of their own).
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
