#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/console/AutoCompleteView.h"

namespace engine {
struct Template;
}

namespace engine::ui {
class InputField;
}

namespace zor::console {

// The console panel: a one-line field, the history lines and the clickable suggestions. It
// toggles open and closed in every frame the starter's predicate is true, hands submitted
// lines and every change of the text to the console, and shows what the console writes back.
class ConsoleView : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "PFB_ConsoleView";
  static constexpr std::string_view kHistoryLineTemplate = "PFB_HistoryCommand_Text";

  using TextAction = std::function<void(const std::string&)>;

  // Makes the console from its template in the scene; throws std::runtime_error when the
  // template is missing or has no ConsoleView on its root.
  static ConsoleView* Create(engine::Scene& scene, TextAction onSubmit, TextAction onValueChanged,
                             std::function<bool()> invokeCondition,
                             std::function<void()> onConsoleOpened = {},
                             std::function<void()> onConsoleClosed = {});
  ConsoleView& Init(TextAction onSubmit, TextAction onValueChanged,
                    std::function<bool()> invokeCondition, std::function<void()> onConsoleOpened,
                    std::function<void()> onConsoleClosed);

  void Describe(engine::Fields& fields) override;
  void Update(float deltaTime) override;

  void Open();
  void WriteToHistory(const std::string& command);
  void ClearHistory();
  void ClearInputField();
  void SetAutoCompleteCommands(const std::vector<Suggestion>& suggestions);
  void ClearAutoCompleteCommands();

  [[nodiscard]] bool IsOpen() const;
  [[nodiscard]] engine::ui::InputField* InputField() const { return _inputField.Get(); }
  // The texts of the history lines and the suggested command names, in the order shown.
  [[nodiscard]] std::vector<std::string> HistoryLines() const;
  [[nodiscard]] std::vector<std::string> AutoCompleteCommands() const;

 private:
  void Close();
  void StepFocus();
  void PickSuggestion(const std::string& command);

  engine::Ref<engine::ui::InputField> _inputField;
  engine::Ref<engine::GameObject> _commandHistoryContainer;
  engine::Ref<engine::GameObject> _autoCompleteContainer;
  engine::Ref<engine::GameObject> _consolePanel;
  const engine::Template* _commandHistoryTextPrefab = nullptr;
  std::function<bool()> _invokeCondition;
  std::function<void()> _onConsoleOpened;
  std::function<void()> _onConsoleClosed;
  // The focus task of Open: runs once per frame until the field has the focus.
  bool _selecting = false;
};

}  // namespace zor::console
