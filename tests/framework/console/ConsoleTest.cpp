/*
 * Drives the process-wide Console through a scene built from the real UI templates and checks
 * dispatch, suggestions, logging, start rules and opening. The fixture registers the component
 * types and loads the templates; Start then adds an event system and starts the console with
 * Probe's commands and optional instance objects. Tests feed it lines through Submit or frames
 * through Frame, and read results back from the history, the input field and the captured log.
 * Because the console and Probe's numbers outlive a single test, the fixture constructor resets
 * both, and its destructor resets the process state again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/EngineComponents.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/console/AutoCompleteView.h"
#include "framework/console/Console.h"
#include "framework/console/ConsoleContent.h"
#include "framework/console/ConsoleView.h"
#include "support/ProcessState.h"
#include "support/UITestScene.h"

namespace zor::console {
namespace {

using Lines = std::vector<std::string>;

// Targets for the static commands. The values are static, so a change made by one test would leak
// into the next if the fixture did not set them back to 0 and 3.
struct Probe {
  static inline int number = 0;
  static inline int speed = 3;
  static void SetNumber(int value) { number = value; }
  static void Fail() { throw std::runtime_error("probe failed"); }
  static int Speed() { return speed; }
  static void SetSpeed(int value) { speed = value; }
};

// An object whose own method becomes a command, so that a test can tell which instance a line
// reached by its ping count.
struct Pinger : IConsoleCommandObject {
  int pings = 0;
  void Ping() { ++pings; }
  void DescribeConsoleCommands(ConsoleInstanceMethods& methods) override {
    methods.Method(ConsoleCommandAttribute("ping"), *this, &Pinger::Ping);
  }
};

// With the console's own clear and help this gives four static commands and two static properties,
// the counts that the start log reports.
ConsoleAssembly ProbeAssembly() {
  ConsoleAssembly assembly;
  assembly.AddType("Probe")
      .StaticMethod(ConsoleCommandAttribute("set_number"), &Probe::SetNumber)
      .StaticMethod(ConsoleCommandAttribute("fail"), &Probe::Fail)
      .StaticProperty(ConsoleCommandAttribute("speed"), &Probe::Speed, &Probe::SetSpeed)
      .StaticProperty(ConsoleCommandAttribute("help"), &Probe::Speed,
                      &Probe::SetSpeed);  // a name in two tables
  return assembly;
}

// The console's real templates in a scene with an event system and a toggle the test drives.
class ConsoleTest : public testing::Test {
 protected:
  ConsoleTest() {
    ResetProcessStateForTests();
    Probe::number = 0;
    Probe::speed = 3;
    engine::RegisterEngineComponents(content.Components());
    RegisterConsoleContent(content);
    // Load faults are gathered in errors rather than asserted here; TheRealTemplatesLoad checks
    // them and prints their text.
    content.Load(std::filesystem::path(BATTALION_CONTENT_DIR) / "ui" / "console", errors);
    ui.scene.Context().content = &content;
  }
  ~ConsoleTest() override { ResetProcessStateForTests(); }

  // The event system has to exist first, since Console::Start builds nothing without one. The
  // callbacks capture the fixture, so the console must not call them after the test; the
  // destructor resets the process state for that reason.
  void Start(const std::vector<IConsoleCommandObject*>& objects = {}) {
    ui.AddEventSystem();
    Console::Start(
        ui.scene, ProbeAssembly(), [this] { return toggle; }, [this] { ++opened; },
        [this] { ++closed; }, objects);
    ASSERT_NE(Console::View(), nullptr);
  }
  void Frame() {
    ui.Frame([](engine::Input&) {});
    ui.scene.FlushDestroyed();
  }
  // Valid only after a successful Start, because Console::View() is null until then.
  ConsoleView& View() { return *Console::View(); }
  engine::ui::InputField& Field() { return *View().InputField(); }
  // Types into the field the way a player does, then submits.
  void Submit(const std::string& line) {
    // ExecuteCommand gets the line as an argument. The field is filled as well so that tests can
    // see whether the command emptied it or left the text in place.
    Field().SetText(line);
    Console::ExecuteCommand(line);
    ui.scene.FlushDestroyed();
  }
  Lines History() { return View().HistoryLines(); }

  engine::Content content;
  engine::ContentErrors errors;
  engine::ui::UITestScene ui;
  bool toggle = false;
  int opened = 0;
  int closed = 0;
};

TEST_F(ConsoleTest, TheRealTemplatesLoad) {
  EXPECT_TRUE(errors.Faults().empty()) << errors.Format();
}

TEST_F(ConsoleTest, HelpListsEveryTableInOrderThenEchoesItsLine) {
  Pinger pinger;
  Start({&pinger});
  Submit("help");
  // The order is the static commands, then the instance method ping, then the properties speed and
  // help, and last the echo of the submitted line. The command wins over the property of the same
  // name, which would have printed "help = 3".
  EXPECT_EQ(History(), (Lines{"Available commands:", "clear", "help", "set_number", "fail", "ping",
                              "speed", "help", "help"}));
  EXPECT_EQ(Field().Text(), "");
  Submit("ping");
  EXPECT_EQ(pinger.pings, 1);
  EXPECT_EQ(History().back(), "ping");
}

TEST_F(ConsoleTest, ClearRemovesTheHistoryWithoutAnEcho) {
  Start();
  Submit("set_number 4");
  Submit("clear");
  EXPECT_EQ(History(), Lines{});
  EXPECT_EQ(Probe::number, 4);
  Submit("set_number 5");
  EXPECT_EQ(History(), Lines{"set_number 5"});
}

TEST_F(ConsoleTest, AnUnknownNameIsReportedAndTheTextStays) {
  Start();
  // Only the name is reported, without the argument 3, and the line itself is not echoed.
  Submit("jump 3");
  EXPECT_EQ(History(), Lines{"Invalid command: jump"});
  EXPECT_EQ(Field().Text(), "jump 3");
}

TEST_F(ConsoleTest, APropertyIsShownWithoutAnArgumentAndSetWithOne) {
  Start();
  // Reading prints the value in place of an echo. Setting echoes the whole line, although only the
  // first argument, 7, reaches the setter.
  Submit("speed");
  Submit("speed 7 ignored");
  Submit("speed");
  EXPECT_EQ(History(), (Lines{"speed = 3", "speed 7 ignored", "speed = 7"}));
  EXPECT_EQ(Probe::speed, 7);
}

TEST_F(ConsoleTest, AFailingCommandIsNotCaughtNotEchoedAndKeepsItsText) {
  Start();
  const struct {
    // The first case has two spaces and fails too, so extra blanks are not skipped. The others
    // lack an argument, have one that is no number, or reach a target that throws.
    const char* line;
  } cases[] = {{"set_number  5"}, {"set_number"}, {"set_number five"}, {"fail"}, {"speed x"}};
  for (const auto& c : cases) {
    Field().SetText(c.line);
    EXPECT_ANY_THROW(Console::ExecuteCommand(c.line)) << c.line;
    EXPECT_EQ(Field().Text(), c.line);
  }
  EXPECT_EQ(History(), Lines{});
  EXPECT_EQ(Probe::number, 0);
  EXPECT_EQ(Probe::speed, 3);
}

TEST_F(ConsoleTest, SuggestionsAreTheNamesThatBeginWithTheText) {
  Start();
  // Both tables are searched, commands before properties, so "he" gives help twice. Matching
  // respects case, a trailing space already rules out "help", and empty text suggests nothing
  // rather than everything.
  const struct {
    const char* text;
    Lines names;
  } cases[] = {{"he", {"help", "help"}},
               {"s", {"set_number", "speed"}},
               {"x", {}},
               {"help ", {}},
               {"", {}},
               {"H", {}}};
  for (const auto& c : cases) {
    Console::OnValueChanged("s");  // something to replace
    Console::OnValueChanged(c.text);
    ui.scene.FlushDestroyed();
    EXPECT_EQ(View().AutoCompleteCommands(), c.names) << c.text;
  }
}

TEST_F(ConsoleTest, StartLogsItsTablesAndASecondStartOnlyWarns) {
  engine::LogCapture log;
  Pinger pinger;
  Start({&pinger});
  ConsoleView* first = Console::View();
  Console::Start(ui.scene, ProbeAssembly(), [] { return true; });
  // Four commands are clear, help, set_number and fail; two properties are speed and help; the one
  // instance method is ping. The last line comes from the second start, which leaves the first
  // view in place.
  const std::vector<std::string> expected = {
      "Console: 4 static commands loaded", "Console: 2 static properties loaded",
      "Console: 1 instance methods loaded", "Console already started"};
  ASSERT_EQ(log.Lines().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log.Lines()[i].text, expected[i]);
  EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Warning);
  EXPECT_EQ(Console::View(), first);
}

TEST_F(ConsoleTest, WithoutAnEventSystemNothingIsBuiltAndALaterStartWorks) {
  engine::LogCapture log;
  // The refused start leaves no half-started state behind, which is what lets the later Start,
  // with its event system, succeed.
  Console::Start(ui.scene, ProbeAssembly(), [] { return false; });
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "EventSystem is missing, disabling console!!!");
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_FALSE(Console::HasStarted());
  EXPECT_EQ(Console::View(), nullptr);
  Start();
  EXPECT_TRUE(Console::HasStarted());
}

TEST_F(ConsoleTest, DuplicateNamesEndStartOrTheRegistration) {
  ui.AddEventSystem();
  ConsoleAssembly twice;
  // This help clashes with the built-in command because both are static commands. In ProbeAssembly
  // the same name is accepted, since there it belongs to a property.
  twice.AddType("A").StaticMethod(ConsoleCommandAttribute("help"), &Probe::Fail);
  EXPECT_THROW(Console::Start(ui.scene, twice, [] { return false; }), std::invalid_argument);
  EXPECT_FALSE(Console::HasStarted());
  EXPECT_EQ(Console::View(), nullptr);

  Console::Start(ui.scene, ProbeAssembly(), [] { return false; });
  ASSERT_TRUE(Console::HasStarted());
  Pinger first;
  Pinger second;
  // Registration is not rolled back: first takes the name before second clashes with it, so ping
  // still reaches first after the exception.
  EXPECT_THROW(Console::RegisterInstanceMethod({&first, &second}), std::invalid_argument);
  Console::ExecuteCommand("ping");
  EXPECT_EQ(first.pings, 1);
  EXPECT_EQ(second.pings, 0);
}

TEST_F(ConsoleTest, APredicateTrueInTwoFramesOpensThenCloses) {
  Start();
  EXPECT_FALSE(View().IsOpen());
  // The predicate is read as a level in each frame, not as a key edge. Left true for two frames it
  // toggles twice, so a caller should supply one that is true for a single frame.
  toggle = true;
  Frame();
  EXPECT_TRUE(View().IsOpen());
  EXPECT_TRUE(Field().IsFocused());
  Frame();
  EXPECT_FALSE(View().IsOpen());
  toggle = false;
  Frame();
  EXPECT_FALSE(View().IsOpen());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(ConsoleTest, OpeningEmptiesTheFieldButKeepsTheHistory) {
  Start();
  Submit("speed");
  Field().SetText("half typed");
  Console::Open();
  EXPECT_EQ(Field().Text(), "");
  EXPECT_EQ(History(), Lines{"speed = 3"});
}

TEST_F(ConsoleTest, TypingAndReturnSubmitThroughTheField) {
  Start();
  toggle = true;
  Frame();
  // Must be false again before the next frame, or that frame would close the console before the
  // text is typed.
  toggle = false;
  for (const char* line : {"set_number 9", "speed"}) {
    ui.Frame([line](engine::Input& input) { input.TextTyped(line); });
    ui.Frame([](engine::Input& input) { input.KeyPress("Return"); });
    ui.scene.FlushDestroyed();
  }
  EXPECT_EQ(History(), (Lines{"set_number 9", "speed = 3"}));
  EXPECT_EQ(Probe::number, 9);
  EXPECT_EQ(Field().Text(), "");
}

TEST_F(ConsoleTest, ClickingASuggestionPutsItsNameInTheFieldWithTheCaretAtTheEnd) {
  Start();
  Console::Open();
  // Setting the text is enough to refresh the suggestions; no direct call to OnValueChanged is
  // needed.
  Field().SetText("s");
  ui.scene.FlushDestroyed();
  ASSERT_EQ(View().AutoCompleteCommands(), (Lines{"set_number", "speed"}));
  // Found by name, as a player finds it on screen.
  engine::GameObject* container = ui.scene.Find("ConsoleView/Panel/AutoComplete");
  ASSERT_NE(container, nullptr);
  // Children follow the order of the suggestions, so index 1 is "speed", whose five letters give
  // the caret position 5. Pressing it changes the text, which narrows the list to that one name.
  auto* second =
      container->GetTransform().GetChild(1).GetGameObject().GetComponent<AutoCompleteView>();
  second->Button()->Press();
  EXPECT_EQ(Field().Text(), "speed");
  EXPECT_EQ(Field().CaretPosition(), 5u);
  EXPECT_TRUE(Field().IsFocused());
  ui.scene.FlushDestroyed();
  EXPECT_EQ(View().AutoCompleteCommands(), Lines{"speed"});
}

}  // namespace
}  // namespace zor::console
