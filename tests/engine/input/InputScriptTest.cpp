/*
 * Checks the text format for scripted input, from parsing through to the Input object that the
 * game reads. Parse turns lines into events or names the first bad line; Feed then hands each
 * frame's events to Input, after BeginFrame has opened that frame. Script points count y down from
 * the top, while events count it up from the bottom, so expected y values are 1920 minus the
 * written ones. The last test goes the other way and checks that lines written by
 * InputScript::Line parse back unchanged.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

constexpr glm::vec2 kScreen{1080.0f, 1920.0f};

TEST(InputScriptTest, ReadsEventsAsGamePointsSkippingCommentsAndBlankLines) {
  std::string error;
  // Besides comments and a blank line, this mixes in a Windows line ending and a tab between
  // words, which both have to count as plain space.
  const auto script = InputScript::Parse(
      "# tap the middle of the board\n"
      "\n"
      "3 down 540 1920   # bottom edge\r\n"
      "3 move 100.5 0\n"
      "10\tup 0 960\n",
      "tap.txt", kScreen, error);
  ASSERT_TRUE(script) << error;
  const auto& events = script->Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].frame, 3);
  EXPECT_EQ(events[0].action, InputScript::Action::Down);
  // The written y of 1920 is the bottom edge, which is 0 in game points.
  EXPECT_EQ(events[0].point, glm::vec2(540.0f, 0.0f));
  EXPECT_EQ(events[1].point, glm::vec2(100.5f, 1920.0f));
  EXPECT_EQ(events[2].frame, 10);
  EXPECT_EQ(events[2].action, InputScript::Action::Up);
  EXPECT_EQ(events[2].point, glm::vec2(0.0f, 960.0f));
  // Comment and blank lines are counted too, so the number matches what an editor shows.
  EXPECT_EQ(events[2].line, 5);
}

TEST(InputScriptTest, NamesTheFileLineAndFaultOfTheFirstBadLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Numbers too large for a float, such as 1e50, and those too large even for a double, such as
  // 1e999, are read as infinity. Like nan they count as numbers and are refused as points off the
  // screen, not as words that are no number. The last group shows that text and key lines obey the
  // same frame order as pointer lines.
  const Case cases[] = {
      {"1 down 10 10\n2 press 5 5\n",
       "s.txt:2: unknown action \"press\" (one of down, move, up, text, key)"},
      {"1 down 10\n",
       "s.txt:1: expected FRAME ACTION X Y (ACTION one of down, move, up), FRAME text \"TEXT\" or "
       "FRAME key NAME, found 3 words"},
      {"1 down 10 10 20\n",
       "s.txt:1: expected FRAME ACTION X Y (ACTION one of down, move, up), FRAME text \"TEXT\" or "
       "FRAME key NAME, found 5 words"},
      {"-1 down 10 10\n", "s.txt:1: frame \"-1\" is not a whole number of 0 or more"},
      {"1.5 down 10 10\n", "s.txt:1: frame \"1.5\" is not a whole number of 0 or more"},
      {"99999999999 down 10 10\n",
       "s.txt:1: frame \"99999999999\" is not a whole number of 0 or more"},
      {"1 down ten 10\n", "s.txt:1: x \"ten\" is not a number"},
      {"1 down 10 10px\n", "s.txt:1: y \"10px\" is not a number"},
      {"1 down 1081 10\n", "s.txt:1: point (1081, 10) is off the 1080 x 1920 screen"},
      {"1 move 5 -1\n", "s.txt:1: point (5, -1) is off the 1080 x 1920 screen"},
      {"1 move 1e50 5\n", "s.txt:1: point (inf, 5) is off the 1080 x 1920 screen"},
      {"1 move 1e999 5\n", "s.txt:1: point (inf, 5) is off the 1080 x 1920 screen"},
      {"1 move nan 5\n", "s.txt:1: point (nan, 5) is off the 1080 x 1920 screen"},
      {"# ok\n9 down 1 1\n4 up 1 1\n",
       "s.txt:3: frame 4 comes after frame 9 (line 2); frames never go back"},
      {"1 down 1 1\n2 down 1 1\n", "s.txt:2: down while the pointer is already down"},
      {"1 move 1 1\n2 up 1 1\n", "s.txt:2: up while the pointer is not down"},
      {"1 text help\n", "s.txt:1: expected FRAME text \"TEXT\" with the text in double quotes"},
      {"1 text \"help\n", "s.txt:1: the quoted text has no closing \""},
      {"1 text \"a\" b\n", "s.txt:1: unexpected words after the quoted text"},
      {"x text \"a\"\n", "s.txt:1: frame \"x\" is not a whole number of 0 or more"},
      {"1 key\n", "s.txt:1: expected FRAME key NAME"},
      {"1 key Enter\n", "s.txt:1: unknown key \"Enter\""},
      {"1 key F13\n", "s.txt:1: unknown key \"F13\""},
      {"5 key A\n2 text \"a\"\n",
       "s.txt:2: frame 2 comes after frame 5 (line 1); frames never go back"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, "s.txt", kScreen, error)) << c.text;
    // The whole message is compared, so a change of wording in the parser has to be made here too.
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(InputScriptTest, NumbersTooSmallToTellFromZeroAreZero) {
  std::string error;
  // 1e-50 is too small for a float and 4.9e-400 even for a double. Both become 0 instead of a
  // fault, unlike numbers that are too large; the y of 0 then turns into 1920.
  const auto script = InputScript::Parse("1 down 1e-50 4.9e-400\n", "s.txt", kScreen, error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->Events()[0].point, glm::vec2(0.0f, 1920.0f));
}

TEST(InputScriptTest, AHugeBadWordIsCutInTheMessage) {
  std::string error;
  EXPECT_FALSE(
      InputScript::Parse("1 " + std::string(1 << 20, 'z') + " 5 5\n", "s.txt", kScreen, error));
  // The bad word alone has 1048576 characters (1 << 20), so the message can only be this short if
  // it is cut. The full length is still named at its end.
  EXPECT_LT(error.size(), 200u) << error;
  EXPECT_NE(error.find("s.txt:1: unknown action \"zzzz"), std::string::npos) << error;
  EXPECT_NE(error.find("... (1048576 characters)"), std::string::npos) << error;
}

TEST(InputScriptTest, FeedsTypedTextAndKeysInTheirFrames) {
  std::string error;
  // In the script itself the quotes inside the text are written \" and the backslash \\. A #
  // within the quotes belongs to the text; after the closing quote it starts a comment.
  auto script = InputScript::Parse(
      "0 key BackQuote\n"
      "1 text \"say \\\"hi\\\" # not a comment \\\\\"  # a comment\n"
      "1 key Return\n"
      "2 key F12\n",
      "s.txt", kScreen, error);
  ASSERT_TRUE(script) << error;
  Input input;
  const std::vector<std::string> keys[] = {{"BackQuote"}, {"Return"}, {"F12"}};
  const std::string texts[] = {"", "say \"hi\" # not a comment \\", ""};
  // The expected values hold only what came in that frame, so BeginFrame has to clear the keys and
  // text of the frame before.
  for (int frame = 0; frame < 3; ++frame) {
    input.BeginFrame();
    script->Feed(frame, input);
    EXPECT_EQ(input.KeysDown(), keys[frame]) << frame;
    EXPECT_EQ(input.Text(), texts[frame]) << frame;
  }
  // Frame 2 held the last event, so nothing is left to feed.
  EXPECT_TRUE(script->Done());
}

TEST(InputScriptTest, OnlyARegularFileIsReadAsAScript) {
  const TempFolder folder;
  // Each message starts with the path as it was given. /dev/zero can be opened but has no end, so
  // it has to be refused before anything is read.
  const std::pair<std::string, std::string> cases[] = {
      {"/nonexistent/script.txt", "/nonexistent/script.txt: cannot read the script: no such file"},
      {folder.Path().string(),
       folder.Path().string() + ": cannot read the script: a folder, not a file"},
      {"/dev/zero", "/dev/zero: cannot read the script: not a regular file"},
  };
  for (const auto& [file, expected] : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::Load(file, kScreen, error)) << file;
    EXPECT_EQ(error, expected);
  }
}

TEST(InputScriptTest, FeedsEachFrameItsEventsInOrder) {
  std::string error;
  // Frame 1 has a press and a release, and frame 3 a press followed by a move. The written y of
  // 1800 becomes 120 and 1900 becomes 20.
  auto script =
      InputScript::Parse("1 down 100 1800\n1 up 100 1800\n3 down 200 1900\n3 move 300 1900\n",
                         "s.txt", kScreen, error);
  ASSERT_TRUE(script) << error;
  Input input;
  struct Frame {
    bool down, held, up;
    glm::vec2 position;
  };
  // A press and a release of one frame are spread over two by Input.
  const Frame expected[] = {
      {false, false, false, {0.0f, 0.0f}},    {true, true, false, {100.0f, 120.0f}},
      {false, false, true, {100.0f, 120.0f}}, {true, true, false, {300.0f, 20.0f}},
      {false, true, false, {300.0f, 20.0f}},
  };
  for (int frame = 0; frame < 5; ++frame) {
    // Feed adds to the frame that BeginFrame has opened, so the order of these two calls matters.
    input.BeginFrame();
    script->Feed(frame, input);
    const Frame& e = expected[frame];
    EXPECT_EQ(input.PointerDown(), e.down) << frame;
    EXPECT_EQ(input.PointerHeld(), e.held) << frame;
    EXPECT_EQ(input.PointerUp(), e.up) << frame;
    // In frame 3 the press at x 200 and the move to 300 arrive together, and the position is that
    // of the last one. Frame 4 has no events, yet the pointer stays held there.
    EXPECT_EQ(input.PointerPosition(), e.position) << frame;
  }
  EXPECT_TRUE(script->Done());
}

// What a recording writes reads back as the same event.
TEST(InputScriptTest, ALineReadsBackAsTheSameEvent) {
  using Action = InputEvent::Action;
  // The points are exact in a float, even after y is turned over and back, so they can be compared
  // with ==. The corners of the screen belong to it, and the texts hold the characters that need
  // escaping or could pass for a comment.
  const InputEvent cases[] = {
      {Action::Down, {0.0f, 0.0f}, {}},
      {Action::Move, {1080.0f, 1920.0f}, {}},
      {Action::Up, {333.328125f, 0.015625f}, {}},  // on the recording's 1/64 grid
      {Action::Move, {17.25f, 1903.5f}, {}},
      {Action::Text, {}, "say \"hi\" \\ # not a comment"},
      {Action::Text, {}, ""},
      {Action::Key, {}, "BackQuote"},
  };
  for (const InputEvent& event : cases) {
    const std::string line = InputScript::Line(42, event, kScreen);
    std::string error;
    // A pointer line alone must be valid on its own, so an up gets its down first.
    const std::string text = (event.action == Action::Up ? "0 down 1 1\n" : "") + line + "\n";
    const auto script = InputScript::Parse(text, "r.txt", kScreen, error);
    ASSERT_TRUE(script) << line << ": " << error;
    // The last event is the one under test, because an up has the added down in front of it.
    const InputScript::Event& read = script->Events().back();
    EXPECT_EQ(read.frame, 42) << line;
    EXPECT_EQ(read.action, event.action) << line;
    EXPECT_EQ(read.point, event.point) << line;
    EXPECT_EQ(read.text, event.text) << line;
  }
}

}  // namespace
}  // namespace engine
