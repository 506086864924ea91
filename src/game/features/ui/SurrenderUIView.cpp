#include "game/features/ui/SurrenderUIView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace zor::ui {

void SurrenderUIView::Describe(engine::Fields& f) {
  f.Field("_closeButton", _closeButton);
  f.Field("_cancelButton", _cancelButton);
  f.Field("_okayButton", _okayButton);
}

void SurrenderUIView::Init(std::function<void()> onSurrenderButtonClicked) {
  if (_closeButton) _closeButton->OnClick().Add([this] { Hide(); });
  if (_cancelButton) _cancelButton->OnClick().Add([this] { Hide(); });
  if (_okayButton) {
    _okayButton->OnClick().Add([this, onSurrender = std::move(onSurrenderButtonClicked)] {
      // Closed first: the fight screen comes back with its children as they were.
      Hide();
      if (onSurrender) onSurrender();
    });
  }
}

}  // namespace zor::ui
