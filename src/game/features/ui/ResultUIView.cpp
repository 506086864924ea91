/*
 * Shows a trophies text until its button is pressed; Init comes first, since it binds that button
 * and hides the screen.
 */
#include "game/features/ui/ResultUIView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zor::ui {

void ResultUIView::Describe(engine::Fields& f) {
  f.Field("_trophiesText", _trophiesText);
  f.Field("_button", _button);
}

void ResultUIView::Init(std::function<void()> onClick) {
  _onClick = std::move(onClick);
  if (_button) _button->OnClick().Add([this] { OnClick(); });
  Hide();
}

void ResultUIView::OnClick() {
  // Hidden first, so the callback runs with this screen already closed.
  Hide();
  if (_onClick) _onClick();
}

void ResultUIView::ShowTrophies(const std::string& text) {
  if (_trophiesText) _trophiesText->SetText(text);
  Show();
}

}  // namespace zor::ui
