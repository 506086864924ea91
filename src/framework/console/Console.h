#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/console/ConsoleAssembly.h"
#include "framework/console/IConsoleCommandObject.h"

namespace engine {
class Scene;
}

namespace zor::console {

class ConsoleView;

// The developer console: command tables gathered from marked members, the line a developer
// submits turned into a call, and the suggestions while typing. Inert until a starter calls
// Start. A command that fails (a word that does not convert, too few words, a method that
// throws) is not caught here: its line is not echoed and the field keeps the text.
class Console {
 public:
  using Predicate = std::function<bool()>;
  using Callback = std::function<void()>;

  // Makes the console's panel in `scene`.
  static void Start(engine::Scene& scene, const ConsoleAssembly& mainAssembly,
                    Predicate invokeCondition, Callback onConsoleOpened = {},
                    Callback onConsoleClosed = {},
                    const std::vector<IConsoleCommandObject*>& instanceObjects = {});
  static void RegisterInstanceMethod(const std::vector<IConsoleCommandObject*>& objects);
  static void ExecuteCommand(const std::string& command);
  static void OnValueChanged(const std::string& value);
  static void ClearHistory();
  static void Help();
  static void Open();

  // Writes one line of a command's output into the history.
  static void WriteLine(const std::string& line);

  // The console's own commands, "clear" and "help".
  [[nodiscard]] static const ConsoleAssembly& OwnAssembly();
  [[nodiscard]] static bool HasStarted();
  // Null before Start or once the panel is gone.
  [[nodiscard]] static ConsoleView* View();
  static void ResetForTests();
};

}  // namespace zor::console
