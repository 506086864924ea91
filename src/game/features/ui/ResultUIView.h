#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace zor::ui {

// What the victory and defeat screens share: a trophies text and a button that hides the
// screen and then calls back (the HUD opens the main menu).
class ResultUIView : public core::View {
 public:
  void Describe(engine::Fields& f) override;

  // Keeps onClick, binds the button and hides the screen.
  void Init(std::function<void()> onClick);
  void OnClick();

 protected:
  void ShowTrophies(const std::string& text);

 private:
  engine::Ref<engine::ui::Text> _trophiesText;
  engine::Ref<engine::ui::Button> _button;
  std::function<void()> _onClick;
};

}  // namespace zor::ui
