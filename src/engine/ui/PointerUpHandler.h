#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Listeners.h"

namespace engine::ui {

// Calls its listeners when a press that began on its UI object ends.
class PointerUpHandler : public Component, public IPointerUpHandler {
 public:
  Listeners<const PointerEvent&>& OnUp() { return _onUp; }
  void OnPointerUp(const PointerEvent& event) override { _onUp.Invoke(event); }

 private:
  Listeners<const PointerEvent&> _onUp;
};

}  // namespace engine::ui
