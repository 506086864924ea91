/*
 * Fills the round-end banner's texts, shows it, and starts a timer that hides it again after
 * kShowDuration.
 */
#include "game/features/ui/TransitionTextUIView.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/core/ZorCoroutineRunner.h"

namespace zor::ui {

void TransitionTextUIView::Describe(engine::Fields& f) {
  f.Field("_roundText", _roundText);
  f.Field("_titleText", _titleText);
  f.Field("_subtitleText", _subtitleText);
  f.Field("_tokensText", _tokensText);
}

void TransitionTextUIView::Show(bool youWon, int round, int tokensPerRound) {
  if (_roundText) _roundText->SetText("round " + std::to_string(round));
  if (_titleText) _titleText->SetText(youWon ? "VICTORY" : "DEFEAT");
  if (_tokensText) _tokensText->SetText("+" + std::to_string(tokensPerRound));
  Show();
  // The timer keeps a Ref rather than a raw pointer, so a banner destroyed during the two seconds
  // resolves to null and is skipped.
  const engine::Ref<TransitionTextUIView> self(this);
  core::ZorCoroutineRunner::Run(this, kShowDuration, {}, [self] {
    if (TransitionTextUIView* banner = self.Get()) banner->Hide();
  });
}

}  // namespace zor::ui
