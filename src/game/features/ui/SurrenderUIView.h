#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine::ui {
class Button;
}

namespace zor::ui {

// The dialog that asks the player to confirm giving up the match. It closes on confirm too,
// so it is never left open for the next match.
class SurrenderUIView : public core::View {
 public:
  void Describe(engine::Fields& f) override;

  void Init(std::function<void()> onSurrenderButtonClicked);

 private:
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Button> _cancelButton;
  engine::Ref<engine::ui::Button> _okayButton;
};

}  // namespace zor::ui
