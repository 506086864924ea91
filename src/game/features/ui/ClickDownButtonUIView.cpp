/*
 * Raises the click event on pointer down, but only while the component is enabled.
 */
#include "game/features/ui/ClickDownButtonUIView.h"

namespace zor::ui {

void ClickDownButtonUIView::OnPointerDown(const engine::ui::PointerEvent& /*event*/) {
  if (Enabled()) _onClick.Invoke();
}

}  // namespace zor::ui
