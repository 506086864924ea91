#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine::ui {
class Text;
}

namespace zor::ui {

// The banner that announces the end of a round for two seconds.
class TransitionTextUIView : public core::View {
 public:
  static constexpr float kShowDuration = 2.0f;

  void Describe(engine::Fields& f) override;

  // "round N", "VICTORY" or "DEFEAT", "+tokens"; hides itself after kShowDuration.
  using core::View::Show;
  void Show(bool youWon, int round, int tokensPerRound);

 private:
  engine::Ref<engine::ui::Text> _roundText;
  engine::Ref<engine::ui::Text> _titleText;
  engine::Ref<engine::ui::Text> _subtitleText;  // authored, never written
  engine::Ref<engine::ui::Text> _tokensText;
};

}  // namespace zor::ui
