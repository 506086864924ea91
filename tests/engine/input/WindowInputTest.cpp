#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/input/WindowInput.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using Action = InputEvent::Action;
constexpr glm::vec2 kScreen = WindowInput::kScriptScreen;

// What the game saw in one step.
struct Seen {
  bool down = false, held = false, up = false;
  glm::vec2 position{0.0f};
  std::vector<std::string> keys;
  std::string text;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
  *out << (seen.down ? "down " : "") << (seen.held ? "held " : "") << (seen.up ? "up " : "")
       << "at (" << seen.position.x << ", " << seen.position.y << ") keys " << seen.keys.size()
       << " text \"" << seen.text << "\"";
}

Seen Look(const Input& input) {
  return {input.PointerDown(),     input.PointerHeld(), input.PointerUp(),
          input.PointerPosition(), input.KeysDown(),    input.Text()};
}

std::string Read(const std::filesystem::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// A drawn frame of the window: what was polled, and how many steps ran (0 while paused).
struct DrawnFrame {
  std::vector<InputEvent> polled;
  int steps = 1;
};

// Runs the frames through a recording WindowInput; what each step saw.
std::vector<Seen> PlayInWindow(const std::vector<DrawnFrame>& frames,
                               const std::filesystem::path& record, glm::vec2 screen,
                               std::optional<InputScript> script = std::nullopt) {
  std::string error;
  std::unique_ptr<InputRecorder> recorder = InputRecorder::Open(record, error);
  EXPECT_TRUE(recorder) << error;
  WindowInput window(std::move(script), std::move(recorder));
  Input input;
  std::vector<Seen> seen;
  for (const DrawnFrame& drawn : frames) {
    if (drawn.steps == 0) window.Withhold(drawn.polled);
    for (int step = 0; step < drawn.steps; ++step) {
      window.FeedStep(static_cast<int>(seen.size()),
                      step == 0 ? drawn.polled : std::vector<InputEvent>{}, screen, input);
      seen.push_back(Look(input));
    }
  }
  return seen;
}

TEST(WindowInputTest, TheRecordOfAPlayersInputReplaysToWhatTheGameSaw) {
  const std::vector<DrawnFrame> frames = {
      // A drag with points from a window of an odd scale, past the screen's edge and back.
      {{{Action::Down, {333.3333f, 1000.1f}, {}}, {Action::Move, {400.77f, 0.1f}, {}}}, 1},
      {{{Action::Move, {-40.0f, 2000.0f}, {}}}, 2},
      {{{Action::Up, {1200.0f, 500.0f}, {}}}, 1},
      // A press on the bar beside the screen, and its release.
      {{{Action::Down, {-30.0f, 800.0f}, {}}, {Action::Up, {-30.0f, 800.0f}, {}}}, 1},
      // A click within one frame, a key and some text.
      {{{Action::Down, {10.0f, 10.0f}, {}},
        {Action::Up, {12.0f, 12.0f}, {}},
        {Action::Key, {}, "A"},
        {Action::Text, {}, "\xc3\xa9\"x"}},
       2},
      {{{Action::Down, {500.0f, 500.0f}, {}}, {Action::Down, {505.0f, 505.0f}, {}}}, 1},
      // Paused: the release still ends the drag in the next step; the click is spent on resuming.
      {{{Action::Up, {520.0f, 520.0f}, {}},
        {Action::Down, {600.0f, 600.0f}, {}},
        {Action::Up, {610.0f, 610.0f}, {}}},
       0},
      {{{Action::Move, {700.0f, 700.0f}, {}}}, 1},
  };
  TempFolder folder;
  const auto record = folder.Path() / "record.txt";
  const std::vector<Seen> window = PlayInWindow(frames, record, kScreen);
  ASSERT_EQ(window.size(), 9u);

  for (const Seen& step : window) {
    EXPECT_TRUE(step.position.x >= 0.0f && step.position.x <= 1080.0f && step.position.y >= 0.0f &&
                step.position.y <= 1920.0f)
        << "off the screen: " << step.position.x << ", " << step.position.y;
  }
  EXPECT_TRUE(window[0].down);
  EXPECT_TRUE(window[2].held) << "the drag goes on past the edge";
  EXPECT_EQ(window[2].position, glm::vec2(0.0f, 1920.0f));
  EXPECT_TRUE(window[3].up);
  EXPECT_EQ(window[3].position, glm::vec2(1080.0f, 500.0f))
      << "released past the edge, kept on the screen";
  EXPECT_FALSE(window[4].down || window[4].held) << "a press on the bar reaches nothing";
  EXPECT_TRUE(window[5].down && window[6].up) << "a click within one frame is seen over two steps";
  EXPECT_EQ(window[5].keys, std::vector<std::string>{"A"});
  EXPECT_EQ(window[5].text, "\xc3\xa9\"x");
  EXPECT_TRUE(window[7].down);
  EXPECT_TRUE(window[8].up) << "the release that came while paused ends the drag";

  // Replayed as a headless run does: one BeginFrame and the frame's events per step.
  std::string error;
  auto script = InputScript::Load(record, kScreen, error);
  ASSERT_TRUE(script) << error << "\n" << Read(record);
  Input input;
  std::vector<Seen> replay;
  for (int frame = 0; frame < static_cast<int>(window.size()); ++frame) {
    input.BeginFrame();
    script->Feed(frame, input);
    replay.push_back(Look(input));
  }
  EXPECT_EQ(replay, window) << Read(record);
}

// A script is written for the 1080 x 1920 screen; a taller window's screen gets its points
// spread over its height, and the record has them back as they were written.
TEST(WindowInputTest, AScriptMapsToATallerScreenAndItsRecordMatchesIt) {
  const std::string text = "0 down 540 0\n0 move 1080 960\n1 up 0 1920\n2 key Escape\n";
  std::string error;
  auto script = InputScript::Parse(text, "s.txt", kScreen, error);
  ASSERT_TRUE(script) << error;
  TempFolder folder;
  const auto record = folder.Path() / "record.txt";
  // The player's own input is left out of a scripted run.
  const std::vector<DrawnFrame> frames = {{{{Action::Down, {5.0f, 5.0f}, {}}}, 2}, {{}, 1}};
  const std::vector<Seen> seen =
      PlayInWindow(frames, record, {1080.0f, 2340.0f}, std::move(script));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[0].down);
  EXPECT_EQ(seen[0].position, glm::vec2(1080.0f, 1170.0f));
  EXPECT_TRUE(seen[1].up);
  EXPECT_EQ(seen[1].position, glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(seen[2].keys, std::vector<std::string>{"Escape"})
      << "a scripted key is the game's, not the pause's";
  EXPECT_EQ(Read(record), text);
}

}  // namespace
}  // namespace engine
