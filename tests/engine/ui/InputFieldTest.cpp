/*
 * Drives a text field with clicks, typed text and keys, and checks its text, caret, events and
 * what it shows. FieldScene wires the field to two Text objects and records submitted lines and
 * changes in order. Type and Keys each run one whole frame, so what goes into one call is handled
 * together. The field ignores input until a click or Select gives it the focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/UITestScene.h"

namespace engine::ui {
namespace {

constexpr glm::vec2 kOnField{200, 100};
constexpr glm::vec2 kElsewhere{900, 900};

// A console-like field at the bottom-left with a shown text and a placeholder.
struct FieldScene {
  FieldScene() {
    events = &ui.AddEventSystem();
    GameObject& canvas = ui.AddCanvas("Canvas");
    GameObject& object =
        ui.AddElement("Input", canvas, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {600, 200}});
    object.AddComponent<Image>();
    GameObject& textObject = ui.AddElement("Text", object);
    shown = &textObject.AddComponent<Text>();
    GameObject& placeholderObject = ui.AddElement("Placeholder", object);
    placeholder = &placeholderObject.AddComponent<Text>();
    field = &object.AddComponent<InputField>();
    field->SetTextComponent(shown);
    field->SetPlaceholder(placeholder);
    field->OnSubmit().Add([this](const std::string& line) { submitted.push_back(line); });
    field->OnValueChanged().Add([this](const std::string& text) { changes.push_back(text); });
  }
  FieldScene(const FieldScene&) = delete;
  FieldScene& operator=(const FieldScene&) = delete;

  void Type(const std::string& text) {
    ui.Frame([&](Input& i) { i.TextTyped(text); });
  }
  // The keys of one call must be handled in the order given, since Left then Backspace removes a
  // different character from Backspace then Left.
  void Keys(const std::vector<std::string>& keys) {
    ui.Frame([&](Input& i) {
      for (const std::string& k : keys) i.KeyPress(k);
    });
  }

  UITestScene ui;
  EventSystem* events = nullptr;
  Text* shown = nullptr;
  Text* placeholder = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> submitted;
  std::vector<std::string> changes;
};

// The steps run as typedFirst, keys, typedAfter, and then text and caret are compared. An empty
// step still runs its frame.
struct EditCase {
  const char* name;
  std::string typedFirst;
  std::vector<std::string> keys;
  std::string typedAfter;
  std::string text;
  std::size_t caret;
};

TEST(InputFieldTest, TypingAndEditingKeysChangeTheTextAtTheCaret) {
  // In the insert case the caret goes from 2 to 1, c is put there and the caret ends at 2. The
  // multi-byte case types five characters in six bytes. Two Lefts put the caret behind the third
  // character, and Backspace removes both of its bytes.
  const EditCase cases[] = {
      {"typing appends", "spawn", {}, " 3", "spawn 3", 7},
      {"insert after moving left", "ab", {"Left"}, "c", "acb", 2},
      {"backspace before the caret", "abc", {"Left", "Backspace"}, "", "ac", 1},
      {"delete after the caret", "abc", {"Home", "Delete"}, "", "bc", 0},
      {"home then end", "abc", {"Home", "End"}, "d", "abcd", 4},
      {"backspace at the start does nothing", "ab", {"Home", "Backspace"}, "", "ab", 0},
      {"a multi-byte character goes whole",
       "na\xc3\xafve",
       {"Left", "Left", "Backspace"},
       "",
       "nave",
       2},
      {"control characters are not typed", "a\tb\x7f", {}, "", "ab", 2},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScene s;
    s.ui.Click(kOnField, kOnField);
    // Without the focus the typing would be dropped, so the test stops here instead of failing on
    // the text.
    ASSERT_TRUE(s.field->IsFocused());
    s.Type(c.typedFirst);
    s.Keys(c.keys);
    s.Type(c.typedAfter);
    EXPECT_EQ(s.field->Text(), c.text);
    EXPECT_EQ(s.field->CaretPosition(), c.caret);
  }
}

// Four letters typed in one frame give one change. Return submits the line, reports no change and
// keeps the focus, and an empty line is submitted as well.
TEST(InputFieldTest, ReturnSubmitsTheLineAndChangesAreReportedOncePerFrame) {
  FieldScene s;
  s.field->Select();
  s.Type("gold");
  s.Keys({"Backspace"});
  s.Keys({"Return"});
  EXPECT_EQ(s.submitted, (std::vector<std::string>{"gol"}));
  EXPECT_EQ(s.changes, (std::vector<std::string>{"gold", "gol"}));
  EXPECT_TRUE(s.field->IsFocused());

  s.field->SetText("");  // the console clears the line after running it
  s.Keys({"Return"});
  EXPECT_EQ(s.submitted, (std::vector<std::string>{"gol", ""}));
  EXPECT_EQ(s.changes.back(), "");
}

TEST(InputFieldTest, OnlyTheFocusedFieldTakesKeysAndAPressElsewhereTakesTheFocus) {
  FieldScene s;
  s.Type("ignored");
  EXPECT_EQ(s.field->Text(), "");
  s.ui.Click(kOnField, kOnField);
  s.Type("x");
  s.ui.Click(kElsewhere, kElsewhere);
  EXPECT_FALSE(s.field->IsFocused());
  s.Type("y");
  EXPECT_EQ(s.field->Text(), "x");
}

TEST(InputFieldTest, ShowsACaretWhileFocusedAndThePlaceholderOnlyWhenEmptyAndUnfocused) {
  FieldScene s;
  EXPECT_TRUE(s.placeholder->GetGameObject().ActiveSelf());
  s.field->Select();
  // The focus alone hides the placeholder, although the field is still empty.
  EXPECT_FALSE(s.placeholder->GetGameObject().ActiveSelf());
  s.Type("ab");
  s.Keys({"Left"});
  EXPECT_EQ(s.shown->String(), "a|b");
  // One frame of 0.6 of the blink period carries the caret into the part where it is hidden.
  s.ui.Frame([](Input&) {}, InputField::kCaretBlinkPeriod * 0.6f);
  EXPECT_EQ(s.shown->String(), "ab");  // blinked off
  s.field->DeactivateInputField();
  EXPECT_EQ(s.shown->String(), "ab");
  s.field->SetText("");
  EXPECT_TRUE(s.placeholder->GetGameObject().ActiveSelf());
}

TEST(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  FieldScene s;
  s.field->SetCharacterLimit(3);
  s.field->Select();
  // These are four characters in six bytes. The limit of 3 keeps the first three, which take five
  // bytes, and Backspace then frees one place for x.
  s.Type("\xc3\xa9t\xc3\xa9s");
  EXPECT_EQ(s.field->Text(), "\xc3\xa9t\xc3\xa9");
  s.Keys({"Backspace"});
  s.Type("x");
  EXPECT_EQ(s.field->Text(), "\xc3\xa9tx");
}

}  // namespace
}  // namespace engine::ui
