/*
 * Turns typed lines into calls of registered commands and feeds the panel with output and
 * suggestions. Start fills the static tables from the console's own assembly and the given one,
 * then creates the view with ExecuteCommand and OnValueChanged as its callbacks. A submitted line
 * is split at spaces, its first word looked up in the tables, and the rest passed to the entry
 * found. The tables, the view reference and the started flag live in one process-wide state, and
 * whatever touches the panel goes through View and does nothing when that is null.
 */
#include "framework/console/Console.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "framework/console/ConsoleView.h"

namespace zor::console {

namespace {

// Keeps insertion order for "help" and the suggestions; a name once per table.
template <class Entry>
class CommandTable {
 public:
  // Throws before anything is stored, so a rejected name leaves the earlier entry in place.
  void Add(const std::string& name, Entry entry) {
    if (Find(name) != nullptr)
      throw std::invalid_argument("console command \"" + name + "\" is marked twice");
    _entries.emplace_back(name, std::move(entry));
  }
  // The pointer goes into the vector, so a later Add may leave it dangling; use it before the
  // table can change.
  [[nodiscard]] Entry* Find(const std::string& name) {
    for (auto& [key, entry] : _entries) {
      if (key == name) return &entry;
    }
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::pair<std::string, Entry>>& Entries() const {
    return _entries;
  }
  [[nodiscard]] std::size_t Size() const { return _entries.size(); }

 private:
  std::vector<std::pair<std::string, Entry>> _entries;
};

// Static and instance methods are kept apart because Start replaces the static tables as a whole,
// while the instance table grows with each RegisterInstanceMethod.
struct ConsoleState {
  engine::Ref<ConsoleView> consoleView;
  CommandTable<ConsoleMethod> staticMethods;
  CommandTable<ConsoleProperty> staticProperties;
  CommandTable<ConsoleMethod> instanceMethods;
  bool hasConsoleStarted = false;
};

// Static: commands are typed by name and reach the one table of the process.
ConsoleState& State() {
  static ConsoleState state;
  return state;
}

constexpr const char* kClear = "clear";

bool HasObjectNamed(const engine::Transform& transform, std::string_view name) {
  if (transform.GetGameObject().Name() == name) return true;
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (HasObjectNamed(transform.GetChild(i), name)) return true;
  }
  return false;
}

// Goes by object name through the whole tree below each root, not by component.
bool HasEventSystemObject(const engine::Scene& scene) {
  for (const engine::Transform* root : scene.Roots()) {
    if (HasObjectNamed(*root, engine::ui::EventSystem::kObjectName)) return true;
  }
  return false;
}

// Each single space separates, so "add 5" gives "add" and "5", while two spaces in a row give an
// empty word between them. An empty line gives one empty word, so the result has at least one
// element.
std::vector<std::string> SplitAtSpaces(const std::string& line) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = line.find(' ', start);
    words.push_back(
        line.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) return words;
    start = space + 1;
  }
}

// Case counts, and the whole typed text is the prefix: "he" offers "help", but "help 1" does not,
// since the name is shorter than the text.
template <class Entry>
void AppendSuggestions(const CommandTable<Entry>& table, std::vector<Suggestion>& suggestions,
                       const std::string& prefix) {
  for (const auto& [name, entry] : table.Entries()) {
    if (name.starts_with(prefix)) suggestions.push_back({name, entry.mark.Description()});
  }
}

template <class Entry>
void WriteHelpLines(const CommandTable<Entry>& table) {
  // Bare names, so a history line can be typed back as it reads; the suggestions show what
  // each command does.
  for (const auto& [name, entry] : table.Entries()) Console::WriteLine(name);
}

// Reached only when a command ran without throwing. The view is fetched anew because the command
// may have removed the panel.
void AfterExecuted() {
  if (ConsoleView* view = Console::View()) {
    view->ClearInputField();
    view->ClearAutoCompleteCommands();
  }
}

}  // namespace

// Built on the first call and kept for the process, so the returned reference stays valid.
const ConsoleAssembly& Console::OwnAssembly() {
  static const ConsoleAssembly own = [] {
    ConsoleAssembly assembly;
    assembly.AddType("Console")
        .StaticMethod(ConsoleCommandAttribute(kClear), &Console::ClearHistory)
        .StaticMethod(ConsoleCommandAttribute("help"), &Console::Help);
    return assembly;
  }();
  return own;
}

// A missing EventSystem or an earlier start is logged and returns before anything changes; a name
// marked twice throws.
void Console::Start(engine::Scene& scene, const ConsoleAssembly& mainAssembly,
                    Predicate invokeCondition, Callback onConsoleOpened, Callback onConsoleClosed,
                    const std::vector<IConsoleCommandObject*>& instanceObjects) {
  ConsoleState& state = State();
  if (!HasEventSystemObject(scene)) {
    engine::Log::Error("EventSystem is missing, disabling console!!!");
    return;
  }
  if (state.hasConsoleStarted) {
    engine::Log::Warning("Console already started");
    return;
  }
  // Built aside, so a duplicate name leaves the tables as they were and Start may be retried.
  CommandTable<ConsoleMethod> staticMethods;
  CommandTable<ConsoleProperty> staticProperties;
  // The console's own assembly goes first, so "clear" and "help" head the list, and a static
  // method of the same name in the main assembly is the one that throws as a duplicate.
  for (const ConsoleAssembly* assembly : {&OwnAssembly(), &mainAssembly}) {
    for (const ConsoleAssembly::Type& type : assembly->Types()) {
      for (const ConsoleMethod& method : type.StaticMethods())
        staticMethods.Add(method.mark.CommandName(), method);
      for (const ConsoleProperty& property : type.StaticProperties()) {
        staticProperties.Add(property.mark.CommandName(), property);
      }
    }
  }
  state.staticMethods = std::move(staticMethods);
  state.staticProperties = std::move(staticProperties);
  engine::Log::Info("Console: " + std::to_string(state.staticMethods.Size()) +
                    " static commands loaded");
  engine::Log::Info("Console: " + std::to_string(state.staticProperties.Size()) +
                    " static properties loaded");
  state.hasConsoleStarted = true;
  state.consoleView = ConsoleView::Create(scene, &Console::ExecuteCommand, &Console::OnValueChanged,
                                          std::move(invokeCondition), std::move(onConsoleOpened),
                                          std::move(onConsoleClosed));
  if (!instanceObjects.empty()) RegisterInstanceMethod(instanceObjects);
}

// Adds to what earlier calls registered. Names must differ across objects too, so two objects that
// describe the same command name cannot both be registered.
void Console::RegisterInstanceMethod(const std::vector<IConsoleCommandObject*>& objects) {
  ConsoleState& state = State();
  for (IConsoleCommandObject* object : objects) {
    if (object == nullptr) continue;
    ConsoleInstanceMethods methods;
    object->DescribeConsoleCommands(methods);
    for (const ConsoleMethod& method : methods.Methods())
      state.instanceMethods.Add(method.mark.CommandName(), method);
  }
  engine::Log::Info("Console: " + std::to_string(state.instanceMethods.Size()) +
                    " instance methods loaded");
}

// For "speed 5" the name is "speed" and the words are {"5"}; if that is a property, its setter
// gets "5" and the line is echoed. "speed" alone writes its value as "speed = 5".
void Console::ExecuteCommand(const std::string& command) {
  ConsoleState& state = State();
  std::vector<std::string> words = SplitAtSpaces(command);
  const std::string name = words.front();
  words.erase(words.begin());

  // Static methods win over instance methods, and both over properties, when a name occurs in more
  // than one table.
  ConsoleMethod* method = state.staticMethods.Find(name);
  if (method == nullptr) method = state.instanceMethods.Find(name);
  if (method != nullptr) {
    // Copied: "clear" or a command may change the tables while it runs.
    const auto call = method->call;
    call(words);
    // The echo follows the call, so a command's own output stands above it. "clear" is left out,
    // as its echo would put a line back into the emptied history.
    if (name != kClear) WriteLine(command);
    AfterExecuted();
    return;
  }
  if (ConsoleProperty* property = state.staticProperties.Find(name)) {
    if (words.empty()) {
      WriteLine(name + " = " + property->get());
    } else {
      // Only the first word is used; further words are ignored.
      property->set(words.front());
      WriteLine(command);
    }
    AfterExecuted();
    return;
  }
  // The field is not cleared here, so a mistyped name can be corrected in place.
  WriteLine("Invalid command: " + name);
}

void Console::OnValueChanged(const std::string& value) {
  ConsoleView* view = View();
  if (view == nullptr) return;
  // An empty text is a prefix of every name and would otherwise list all commands.
  if (value.empty()) {
    view->ClearAutoCompleteCommands();
    return;
  }
  ConsoleState& state = State();
  std::vector<Suggestion> suggestions;
  AppendSuggestions(state.staticMethods, suggestions, value);
  AppendSuggestions(state.instanceMethods, suggestions, value);
  AppendSuggestions(state.staticProperties, suggestions, value);
  view->SetAutoCompleteCommands(suggestions);
}

void Console::ClearHistory() {
  if (ConsoleView* view = View()) view->ClearHistory();
}

void Console::Help() {
  ConsoleState& state = State();
  WriteLine("Available commands:");
  WriteHelpLines(state.staticMethods);
  WriteHelpLines(state.instanceMethods);
  WriteHelpLines(state.staticProperties);
}

void Console::Open() {
  if (ConsoleView* view = View()) view->Open();
}

// Without a view the line is dropped, so commands may write even when the panel is gone.
void Console::WriteLine(const std::string& line) {
  if (ConsoleView* view = View()) view->WriteToHistory(line);
}

bool Console::HasStarted() { return State().hasConsoleStarted; }

ConsoleView* Console::View() { return State().consoleView.Get(); }

// Drops the tables, the view reference and the started flag together, so Start can run again.
void Console::ResetForTests() { State() = ConsoleState{}; }

}  // namespace zor::console
