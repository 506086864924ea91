#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace zor::console {

// A command offered while typing, with what it does (empty when it was given no description).
struct Suggestion {
  std::string command;
  std::string description;
};

// One clickable suggestion of the console: shows a command name with its description and
// hands the bare name back on click.
class AutoCompleteView : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "PFB_AutoComplete_Text";

  using ClickAction = std::function<void(const std::string&)>;

  // Makes a suggestion from its template under `parent`; throws std::runtime_error when the
  // template is missing or has no AutoCompleteView on its root.
  static AutoCompleteView* Create(const Suggestion& suggestion, ClickAction onClick,
                                  engine::Transform& parent);
  AutoCompleteView& Init(const Suggestion& suggestion, ClickAction onClick);

  void Describe(engine::Fields& fields) override;

  [[nodiscard]] const std::string& Command() const { return _command; }
  [[nodiscard]] engine::ui::Button* Button() const { return _button.Get(); }

 private:
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::Button> _button;
  std::string _command;
};

}  // namespace zor::console
