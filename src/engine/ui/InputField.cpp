/*
 * Edits one line of UTF-8 text at a byte caret and mirrors it into the shown text and placeholder.
 * Focus is not stored here: it is whatever the scene's event system has selected, and that system
 * calls ProcessInput each frame for the selected field. Each change to the text, caret or focus
 * must be followed by Refresh to become visible. Listeners are called last, when the field's state
 * is already complete.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so masking the top two bits
// with 0xC0 leaves 0x80.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Steps back over continuation bytes to the character's first byte: in "aé" (3 bytes) the boundary
// before 3 is 1. At 0 it stays at 0.
std::size_t PreviousBoundary(std::string_view s, std::size_t at) {
  if (at == 0) return 0;
  --at;
  while (at > 0 && IsContinuation(s[at])) --at;
  return at;
}

std::size_t NextBoundary(std::string_view s, std::size_t at) {
  if (at >= s.size()) return s.size();
  ++at;
  while (at < s.size() && IsContinuation(s[at])) ++at;
  return at;
}

// Counts first bytes only, so "aé" counts as 2 and not 3.
int CharacterCount(std::string_view s) {
  int count = 0;
  for (const char c : s) count += IsContinuation(c) ? 0 : 1;
  return count;
}

}  // namespace

void InputField::Describe(Fields& fields) {
  fields.Field("_text", _text);
  fields.Field("_characterLimit", _characterLimit);
  fields.Field("_interactable", _interactable);
  fields.Field("_textComponent", _textComponent);
  fields.Field("_placeholder", _placeholder);
  if (fields.IsReading() && _characterLimit < 0)
    fields.Fault("_characterLimit", "must not be negative");
}

void InputField::Awake() {
  // The caret is not among the described fields, so it is placed once the text has been read.
  MoveCaretToEnd();
  Refresh();
}

void InputField::OnDisable() {
  if (IsFocused()) DeactivateInputField();
}

void InputField::SetText(std::string text) {
  // Setting the same text again leaves the caret where it is and calls no listener.
  if (text == _text) return;
  SetTextWithoutNotify(std::move(text));
  _onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
  _text = std::move(text);
  MoveCaretToEnd();
  Refresh();
}

void InputField::SetTextComponent(engine::ui::Text* text) {
  _textComponent = text;
  Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder = placeholder;
  Refresh();
}

bool InputField::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void InputField::Select() {
  if (EventSystem* events = EventSystem::Of(GetScene()))
    events->SetSelectedGameObject(&GetGameObject());
  // Restarts the blink so the caret shows at once. The refresh after it is needed even when the
  // field was already selected, as the event system then returns early without one.
  _blinkTime = 0.0f;
  Refresh();
}

void InputField::DeactivateInputField() {
  EventSystem* events = EventSystem::Of(GetScene());
  // Clears the selection only when it is this field's, so that another object keeps its focus.
  if (events != nullptr && events->CurrentSelected() == &GetGameObject()) {
    events->SetSelectedGameObject(nullptr);
  }
  Refresh();
}

bool InputField::IsFocused() const {
  const EventSystem* events = EventSystem::Of(GetScene());
  return events != nullptr && events->CurrentSelected() == &GetGameObject();
}

void InputField::OnPointerDown(const PointerEvent& /*event*/) {
  if (IsInteractable()) Select();
}

void InputField::ProcessInput(const Input& input, float unscaledDeltaTime) {
  _blinkTime += unscaledDeltaTime;
  // A field that stopped being interactable can still be selected; it then ignores the keys.
  if (!IsInteractable()) return;
  const std::string before = _text;
  // Typed text goes in before the frame's keys are handled, so a Backspace in the same frame
  // removes from the new text.
  Insert(input.Text());
  bool submit = false;
  for (const std::string& key : input.KeysDown()) {
    if (key == "Backspace" && _caret > 0) {
      // With "aé" and the caret at 3, this erases bytes 1 and 2 and leaves the caret at 1.
      const std::size_t from = PreviousBoundary(_text, _caret);
      _text.erase(from, _caret - from);
      _caret = from;
    } else if (key == "Delete" && _caret < _text.size()) {
      _text.erase(_caret, NextBoundary(_text, _caret) - _caret);
    } else if (key == "Left") {
      _caret = PreviousBoundary(_text, _caret);
    } else if (key == "Right") {
      _caret = NextBoundary(_text, _caret);
    } else if (key == "Home") {
      _caret = 0;
    } else if (key == "End") {
      _caret = _text.size();
    } else if (key == "Return") {
      submit = true;
    }
    // Keeps the caret lit while the user is editing or moving it.
    if (key != "Return") _blinkTime = 0.0f;
  }
  Refresh();
  // Compared with the text at the start, so a frame with several edits notifies once, and one
  // whose edits cancel out not at all.
  if (_text != before) _onValueChanged.Invoke(_text);
  if (submit) {
    const std::string line = _text;  // a listener may clear the field
    _onSubmit.Invoke(line);
  }
}

void InputField::Insert(std::string_view typed) {
  std::string accepted;
  for (std::size_t i = 0; i < typed.size(); i = NextBoundary(typed, i)) {
    const auto c = static_cast<unsigned char>(typed[i]);
    // Drops control characters such as tab and newline, which keeps the field to one line. Bytes
    // of multi-byte characters are 0x80 or above and pass.
    if (c < 0x20 || c == 0x7F) continue;
    const std::size_t end = NextBoundary(typed, i);
    // At the limit the rest of the typed text is dropped, but what fitted is kept: with limit 5
    // and 3 characters present, typing "abc" adds "ab".
    if (_characterLimit > 0 && CharacterCount(_text) + CharacterCount(accepted) >= _characterLimit)
      break;
    accepted.append(typed.substr(i, end - i));
  }
  if (accepted.empty()) return;
  _text.insert(_caret, accepted);
  _caret += accepted.size();
  _blinkTime = 0.0f;
}

void InputField::Refresh() {
  const bool focused = IsFocused();
  if (engine::ui::Text* shown = _textComponent.Get()) {
    // The caret shows in the first half of each period: with a period of 1, a blink time of 1.2
    // leaves 0.2 and shows it, while 1.7 hides it.
    const bool caretOn =
        focused && std::fmod(_blinkTime, kCaretBlinkPeriod) < kCaretBlinkPeriod * 0.5f;
    shown->SetText(caretOn ? _text.substr(0, _caret) + "|" + _text.substr(_caret) : _text);
  }
  if (Graphic* placeholder = _placeholder.Get()) {
    placeholder->GetGameObject().SetActive(_text.empty() && !focused);
  }
}

}  // namespace engine::ui
