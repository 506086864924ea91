#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Listeners.h"

namespace engine::ui {

// Calls its listeners when a press begins on its UI object.
class PointerDownHandler : public Component, public IPointerDownHandler {
 public:
  Listeners<const PointerEvent&>& OnDown() { return _onDown; }
  void OnPointerDown(const PointerEvent& event) override { _onDown.Invoke(event); }

 private:
  Listeners<const PointerEvent&> _onDown;
};

}  // namespace engine::ui
