/*
 * Drives the panel's objects in the scene. Create instantiates the template and Init wires it: the
 * field's events go out through the given callbacks, and the answers come back as history lines
 * and suggestions. These are kept as child objects of two containers rather than in a list, so
 * reading them back means walking the children. Update polls the predicate to open or close the
 * panel and carries on the focus task that Open begins. Init has to run first, since it sets the
 * line template that WriteToHistory needs.
 */
#include "framework/console/ConsoleView.h"

#include <stdexcept>
#include <utility>

#include "engine/content/Content.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/console/AutoCompleteView.h"

namespace zor::console {

namespace {

// A scene without content is treated like a missing template: both throw, so the returned
// reference is valid.
const engine::Template& FindTemplate(const engine::Scene& scene, std::string_view name) {
  const engine::Content* content = scene.Context().content;
  const engine::Template* found = content == nullptr ? nullptr : content->FindTemplate(name);
  if (found == nullptr)
    throw std::runtime_error("the console needs the template \"" + std::string(name) + "\"");
  return *found;
}

// Children still shown: a cleared line stays in the tree until the end of the frame.
template <class Visit>
void ForEachLiveChild(const engine::GameObject* container, Visit visit) {
  // A container that is not set counts as empty.
  if (container == nullptr) return;
  const engine::Transform& transform = container->GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    engine::GameObject& child = transform.GetChild(i).GetGameObject();
    if (!child.IsDestroyed()) visit(child);
  }
}

// Destroying inside the walk does not shift the indexes, because a destroyed child keeps its place
// until the end of the frame.
void DestroyChildren(engine::GameObject* container) {
  if (container == nullptr) return;
  engine::Scene& scene = container->GetScene();
  ForEachLiveChild(container, [&scene](engine::GameObject& child) { scene.Destroy(child); });
}

}  // namespace

ConsoleView* ConsoleView::Create(engine::Scene& scene, TextAction onSubmit,
                                 TextAction onValueChanged, std::function<bool()> invokeCondition,
                                 std::function<void()> onConsoleOpened,
                                 std::function<void()> onConsoleClosed) {
  engine::GameObject& object = scene.Instantiate(FindTemplate(scene, kTemplate));
  auto* view = object.GetComponent<ConsoleView>();
  if (view == nullptr) {
    // Removes the new object before throwing, so a failed Create leaves no stray panel behind.
    scene.Destroy(object);
    throw std::runtime_error("the template \"" + std::string(kTemplate) +
                             "\" has no ConsoleView on its root");
  }
  return &view->Init(std::move(onSubmit), std::move(onValueChanged), std::move(invokeCondition),
                     std::move(onConsoleOpened), std::move(onConsoleClosed));
}

// The panel starts hidden, without calling the closed callback. Throws when the history line
// template is missing, before the field's events are wired.
ConsoleView& ConsoleView::Init(TextAction onSubmit, TextAction onValueChanged,
                               std::function<bool()> invokeCondition,
                               std::function<void()> onConsoleOpened,
                               std::function<void()> onConsoleClosed) {
  _onConsoleOpened = std::move(onConsoleOpened);
  _onConsoleClosed = std::move(onConsoleClosed);
  if (engine::GameObject* panel = _consolePanel.Get()) panel->SetActive(false);
  _commandHistoryTextPrefab = &FindTemplate(GetScene(), kHistoryLineTemplate);
  if (engine::ui::InputField* field = _inputField.Get()) {
    field->OnSubmit().Add(
        [onSubmit = std::move(onSubmit)](const std::string& text) { onSubmit(text); });
    field->OnValueChanged().Add([onValueChanged = std::move(onValueChanged)](
                                    const std::string& text) { onValueChanged(text); });
  }
  _invokeCondition = std::move(invokeCondition);
  return *this;
}

// The strings are the names under which the references are described, so they have to match the
// data that fills them.
void ConsoleView::Describe(engine::Fields& fields) {
  fields.Field("_inputField", _inputField);
  fields.Field("_commandHistoryContainer", _commandHistoryContainer);
  fields.Field("_autoCompleteContainer", _autoCompleteContainer);
  fields.Field("_consolePanel", _consolePanel);
}

// The predicate should be true for one frame per key press; if it stays true, the panel flips
// every frame. When it opens the panel here, the focus task takes its second step in the same
// frame.
void ConsoleView::Update(float /*deltaTime*/) {
  if (_invokeCondition && _invokeCondition()) {
    if (IsOpen()) {
      Close();
    } else {
      Open();
    }
  }
  if (_selecting) StepFocus();
}

bool ConsoleView::IsOpen() const {
  const engine::GameObject* panel = _consolePanel.Get();
  return panel != nullptr && panel->ActiveSelf();
}

// Calling this on an open panel empties the field, starts the focus task again and calls the
// opened callback once more.
void ConsoleView::Open() {
  if (engine::GameObject* panel = _consolePanel.Get()) panel->SetActive(true);
  if (_onConsoleOpened) _onConsoleOpened();
  // A new focus task replaces a running one; its first step runs now.
  if (engine::ui::InputField* field = _inputField.Get()) field->SetText("");
  _selecting = true;
  StepFocus();
}

void ConsoleView::Close() {
  // Ends a focus task still running, so later frames do not select a field in the hidden panel.
  _selecting = false;
  if (engine::GameObject* panel = _consolePanel.Get()) panel->SetActive(false);
  if (_onConsoleClosed) _onConsoleClosed();
}

// Focus takes two steps: while the event system reports no selection, the field is selected; once
// there is one, the field is activated and the task ends. Without an event system the selecting
// repeats each frame until Close.
void ConsoleView::StepFocus() {
  engine::ui::InputField* field = _inputField.Get();
  if (field == nullptr) {
    // With no field there is nothing to focus, so the task ends instead of running on every frame.
    _selecting = false;
    return;
  }
  const engine::ui::EventSystem* events = engine::ui::EventSystem::Of(GetScene());
  if (events != nullptr && events->CurrentSelected() != nullptr) {
    field->ActivateInputField();
    _selecting = false;
  } else {
    field->Select();
  }
}

// Does nothing before Init has found the line template or when the container is gone.
void ConsoleView::WriteToHistory(const std::string& command) {
  engine::GameObject* container = _commandHistoryContainer.Get();
  if (container == nullptr || _commandHistoryTextPrefab == nullptr) return;
  engine::GameObject& line =
      GetScene().Instantiate(*_commandHistoryTextPrefab, &container->GetTransform());
  if (auto* text = line.GetComponent<engine::ui::Text>()) text->SetText(command);
}

void ConsoleView::ClearHistory() { DestroyChildren(_commandHistoryContainer.Get()); }

void ConsoleView::ClearAutoCompleteCommands() { DestroyChildren(_autoCompleteContainer.Get()); }

// Selects and activates the field again after emptying it, so the next command can be typed at
// once.
void ConsoleView::ClearInputField() {
  engine::ui::InputField* field = _inputField.Get();
  if (field == nullptr) return;
  field->SetText("");
  field->Select();
  field->ActivateInputField();
}

void ConsoleView::SetAutoCompleteCommands(const std::vector<Suggestion>& suggestions) {
  // Cleared first, so the new suggestions replace the old ones instead of joining them.
  ClearAutoCompleteCommands();
  engine::GameObject* container = _autoCompleteContainer.Get();
  if (container == nullptr) return;
  for (const Suggestion& suggestion : suggestions) {
    // The callback captures this view by plain pointer, so a suggestion must not be clicked after
    // the view is gone.
    AutoCompleteView::Create(
        suggestion, [this](const std::string& picked) { PickSuggestion(picked); },
        container->GetTransform());
  }
}

// Replaces the whole text but does not submit it; the caret goes to the end so that arguments can
// be typed after the name.
void ConsoleView::PickSuggestion(const std::string& command) {
  engine::ui::InputField* field = _inputField.Get();
  if (field == nullptr) return;
  field->SetText(command);
  field->MoveCaretToEnd();
  field->Select();
}

// Skips lines already destroyed, so the result is empty right after ClearHistory, even within the
// same frame.
std::vector<std::string> ConsoleView::HistoryLines() const {
  std::vector<std::string> lines;
  ForEachLiveChild(_commandHistoryContainer.Get(), [&lines](engine::GameObject& line) {
    if (const auto* text = line.GetComponent<engine::ui::Text>()) lines.push_back(text->String());
  });
  return lines;
}

// Reads the names back from the suggestion components; children without one are passed over.
std::vector<std::string> ConsoleView::AutoCompleteCommands() const {
  std::vector<std::string> commands;
  ForEachLiveChild(_autoCompleteContainer.Get(), [&commands](engine::GameObject& suggestion) {
    if (const auto* view = suggestion.GetComponent<AutoCompleteView>())
      commands.push_back(view->Command());
  });
  return commands;
}

}  // namespace zor::console
