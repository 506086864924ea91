#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "framework/core/Event.h"

namespace zor::ui {

// A control that fires as soon as a press begins on it, not on release: the press on an
// offer card goes on to drag the new building, so the card must react before the finger lifts.
class ClickDownButtonUIView : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  [[nodiscard]] core::Event<>& OnClick() { return _onClick; }

  void OnPointerDown(const engine::ui::PointerEvent& event) override;

 private:
  core::Event<> _onClick;
};

}  // namespace zor::ui
