#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Listeners.h"

namespace engine {
class Input;
}

namespace engine::ui {

class Graphic;
class Text;

// A one-line text field. A press on it (or Select from code) gives it the focus, a press
// elsewhere takes it away. While focused it takes typed text at the caret; Backspace and
// Delete remove the character before or after it, Left, Right, Home and End move it, and
// Return submits the line (the field keeps the focus). The typed text is shown in
// `_textComponent` with a blinking caret, `_placeholder` only while the text is empty.
// Positions are in bytes of the UTF-8 text, always on a character boundary.
class InputField : public Component, public IPointerDownHandler {
 public:
  static constexpr float kCaretBlinkPeriod = 1.0f;

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnDisable() override;

  [[nodiscard]] const std::string& Text() const { return _text; }
  // Replaces the text (the caret goes to its end) and tells the change listeners.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  [[nodiscard]] std::size_t CaretPosition() const { return _caret; }
  void MoveCaretToEnd() { _caret = _text.size(); }
  // 0 for no limit; counted in characters.
  [[nodiscard]] int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit) { _characterLimit = limit; }
  void SetTextComponent(engine::ui::Text* text);
  void SetPlaceholder(Graphic* placeholder);

  Listeners<const std::string&>& OnSubmit() { return _onSubmit; }
  Listeners<const std::string&>& OnValueChanged() { return _onValueChanged; }

  // Gives the field the focus of the scene's event system.
  void Select();
  void ActivateInputField() { Select(); }
  void DeactivateInputField();
  [[nodiscard]] bool IsFocused() const;
  [[nodiscard]] bool IsInteractable() const;

  // One frame of keyboard while focused; called by the event system.
  void ProcessInput(const Input& input, float unscaledDeltaTime);
  // Writes the text, caret and placeholder into the shown graphics.
  void Refresh();

  void OnPointerDown(const PointerEvent& event) override;

 private:
  void Insert(std::string_view typed);
  void Changed();

  std::string _text;
  std::size_t _caret = 0;
  int _characterLimit = 0;
  bool _interactable = true;
  Ref<engine::ui::Text> _textComponent;
  Ref<Graphic> _placeholder;
  Listeners<const std::string&> _onSubmit;
  Listeners<const std::string&> _onValueChanged;
  float _blinkTime = 0.0f;
};

}  // namespace engine::ui
