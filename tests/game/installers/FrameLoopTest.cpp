/*
 * Drives FrameLoop against a fake platform and a recording input, so a test sets the clock,
 * events, focus and quitting by hand and then reads back what the loop polled, fed, drew, saved
 * and withheld. The session and the platform are shared by the loops of one test, while Frame()
 * counts from zero for each loop. Tests that build several loops therefore set the shared state
 * again before each run.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/input/IStepInput.h"
#include "engine/input/Input.h"
#include "engine/platform/IPlatform.h"
#include "engine/render/DrawList.h"
#include "game/installers/FrameLoop.h"
#include "game/installers/FreshSessionTest.h"
#include "game/installers/GameSession.h"
#include "support/RecordingAudioDevice.h"

namespace zor::installers {
namespace {

using Action = engine::InputEvent::Action;

// A platform whose clock, events, focus and quitting the test decides.
class FakePlatform : public engine::IPlatform {
 public:
  // Hands out one queued batch per poll and leaves the caller's vector untouched when the queue is
  // empty. A batch is still delivered in the poll that reports quitting.
  bool PollEvents(std::vector<engine::InputEvent>& events) override {
    ++polls;
    if (!frames.empty()) {
      events = std::move(frames.front());
      frames.pop_front();
    }
    return !quit;
  }
  // Reads and clears the flag together, so one loss of focus is reported once.
  bool TakeFocusLost() override { return std::exchange(focusLost, false); }
  glm::vec2 ScreenSize() const override { return {1080.0f, 1920.0f}; }
  void Render(const engine::DrawList& /*frame*/) override { ++rendered; }
  engine::IAudioDevice& Audio() override { return audio; }
  double RealTime() const override { return now; }
  bool PacedByRealTime() const override { return paced; }
  bool SaveScreenshot(const std::string& path, std::string& error) override {
    if (!canWrite) {
      error = "disk full";
      return false;
    }
    // Storing the number of Render calls so far lets a test check whether a frame was drawn before
    // or after its screenshot.
    shots.push_back(path + " after " + std::to_string(rendered) + " drawn");
    return true;
  }

  std::deque<std::vector<engine::InputEvent>> frames;  // what each poll finds
  bool quit = false;
  bool focusLost = false;
  bool paced = false;
  bool canWrite = true;
  double now = 0.0;
  int polls = 0;
  int rendered = 0;
  std::vector<std::string> shots;
  RecordingAudioDevice audio{{}};
};

// Writes down which steps were fed, with how many polled events, and what was withheld.
class RecordingInput : public engine::IStepInput {
 public:
  explicit RecordingInput(bool scripted) : _scripted(scripted) {}

  void FeedStep(int frame, const std::vector<engine::InputEvent>& polled, glm::vec2 /*screen*/,
                engine::Input& input) override {
    // The polled events are only counted and never passed on to the input, so the session reacts
    // to none of them.
    input.BeginFrame();
    fed.emplace_back(frame, static_cast<int>(polled.size()));
  }
  void Withhold(const std::vector<engine::InputEvent>& polled) override {
    // Appends, so the size is the total over all calls on this object.
    withheld.insert(withheld.end(), polled.begin(), polled.end());
  }
  [[nodiscard]] bool Scripted() const override { return _scripted; }

  std::vector<std::pair<int, int>> fed;  // step, polled events it was handed
  std::vector<engine::InputEvent> withheld;

 private:
  bool _scripted;
};

const engine::InputEvent kEscape{Action::Key, {}, "Escape"};
const engine::InputEvent kClick{Action::Down, {500.0f, 900.0f}, {}};

class FrameLoopTest : public FreshSessionTest {
 protected:
  // Built after the base fixture has reset the process state and destroyed before the base resets
  // it again.
  GameSession session{BATTALION_CONTENT_DIR, 3};
  FakePlatform platform;
};

TEST_F(FrameLoopTest, AnUnpacedPlatformRunsOneStepAFrameUpToTheLimitOrUntilItQuits) {
  RecordingInput input(true);
  FrameLoop loop(session, platform, input);
  std::vector<int> stepsSeenAfterEachStep;
  // Reading the session's clock here shows that the hook runs once the step is done: the first
  // call already sees 1.
  loop.afterStep = [&] {
    stepsSeenAfterEachStep.push_back(static_cast<int>(session.Clock().FrameCount()));
  };
  loop.SetFrameLimit(3);
  EXPECT_TRUE(loop.Run());
  EXPECT_EQ(loop.Frame(), 3);
  // Steps are fed by zero-based number, so a limit of 3 feeds 0, 1 and 2 and leaves Frame() at 3.
  EXPECT_EQ(input.fed, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(stepsSeenAfterEachStep, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(platform.rendered, 0) << "nothing is drawn unless asked";

  // Has no frame limit, so only the platform's quit can end its Run().
  FrameLoop endless(session, platform, input);
  platform.frames = {{}, {}};
  EXPECT_TRUE(endless.RunFrame());
  EXPECT_TRUE(endless.RunFrame());
  platform.quit = true;
  EXPECT_TRUE(endless.Run()) << "the player quitting is no failure";
  EXPECT_EQ(endless.Frame(), 2) << "no step runs in the frame the platform quit";
}

TEST_F(FrameLoopTest, APacedPlatformRunsTheStepsRealTimeMadeDueButStopsAtScreenshotsAndTheLimit) {
  platform.paced = true;
  RecordingInput input(false);
  FrameLoop loop(session, platform, input);
  loop.EnableDrawing();
  loop.SetFrameLimit(9);
  loop.AddScreenshot(4, "four.png");
  // One batch for each frame that polls. The first frame polls nothing, so the click waits for the
  // second.
  platform.frames = {{kClick}, {}, {}};
  const double step = engine::Clock::kFixedStep;

  // The advance is added to the clock for that row alone, while the frame is the running total.
  // The third row runs two steps, 2 to 4, and the fourth runs five, 4 to 9.
  const struct {
    double advance;  // steps of real time since the last frame
    int frame;       // steps run after the frame
  } frames[] = {
      {0.0, 0},   // the first frame only starts the clock: nothing polled, nothing run
      {2.5, 2},   // two due; the half is kept
      {10.0, 4},  // a stall: at most five, and never past the screenshot's frame
      {10.0, 9},  // five, up to the limit
  };
  for (const auto& f : frames) {
    platform.now += f.advance * step;
    ASSERT_TRUE(loop.RunFrame());
    EXPECT_EQ(loop.Frame(), f.frame) << "after " << f.advance << " steps of time";
  }
  EXPECT_EQ(platform.polls, 3) << "input is read only in frames that run a step";
  EXPECT_EQ(platform.rendered, 4) << "every frame is drawn";
  // The step that reaches frame 4 falls in the third RunFrame, and that frame is drawn before it
  // is saved, hence 3 drawn.
  EXPECT_EQ(platform.shots, (std::vector<std::string>{"four.png after 3 drawn"}));
  // Steps 0 and 1 ran in the same frame, yet only step 0 was handed the click.
  EXPECT_EQ(input.fed, (std::vector<std::pair<int, int>>{
                           {0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}))
      << "a frame's events go to its first step only";
  EXPECT_FALSE(loop.MissedScreenshot().has_value());
}

TEST_F(FrameLoopTest, ThePlayersEscapeFocusAndClickPauseAndResumeButAScriptPlaysOn) {
  // A limited case sets a frame limit on the loop, and stepped tells whether the single frame ran
  // a step.
  const struct {
    const char* name;
    bool scripted;
    bool limited;
    std::vector<engine::InputEvent> polled;
    bool pausedBefore;
    bool pausedAfter;
    bool stepped;
    bool focusLost;
  } cases[] = {
      {"Escape pauses", false, false, {kEscape}, false, true, false, false},
      {"a lost focus pauses", false, false, {}, false, true, false, true},
      {"a lost focus does not pause a run of set frames",
       false,
       true,
       {},
       false,
       false,
       true,
       true},
      {"Escape resumes and the frame steps", false, false, {kEscape}, true, false, true, false},
      {"a click resumes and is spent on it", false, false, {kClick}, true, false, false, false},
      {"paused, other frames hold still", false, false, {}, true, true, false, false},
      {"a script plays on through Escape", true, false, {kEscape}, false, false, true, false},
      {"a script plays on through a lost focus", true, false, {}, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingInput input(c.scripted);
    // The loop and the input are new for each case, but the pause state, the queue and the focus
    // flag live in shared objects and are set below.
    FrameLoop loop(session, platform, input);
    if (c.limited) loop.SetFrameLimit(100);
    session.SetPaused(c.pausedBefore);
    // The result is dropped, so that calls left from an earlier case do not reach the comparison
    // below.
    platform.audio.Take();
    platform.frames = {c.polled};
    platform.focusLost = c.focusLost;

    ASSERT_TRUE(loop.RunFrame());
    EXPECT_EQ(session.Paused(), c.pausedAfter);
    EXPECT_EQ(loop.Frame(), c.stepped ? 1 : 0);
    std::vector<std::string> music;
    // Music calls are expected only when the pause state changes. A script that plays on through
    // Escape must leave the device alone.
    if (c.pausedAfter != c.pausedBefore)
      music.push_back(c.pausedAfter ? "pause music" : "resume music");
    EXPECT_EQ(platform.audio.Take(), music);
    // It depends on the step, not on the pause state: the click that resumes runs no step, so it
    // is withheld, while the Escape that resumes is fed.
    EXPECT_EQ(input.withheld.size(), c.stepped ? 0u : c.polled.size())
        << "what no step saw is withheld";
    platform.focusLost = false;
  }
}

TEST_F(FrameLoopTest, AScreenshotThatCannotBeWrittenEndsTheRunAndOneNotReachedIsNamed) {
  RecordingInput input(true);
  {
    // No frame limit is set, so the failed save is what ends this run.
    FrameLoop loop(session, platform, input);
    loop.AddScreenshot(2, "two.png");
    platform.canWrite = false;
    EXPECT_FALSE(loop.Run());
    EXPECT_EQ(loop.Frame(), 2);
    // The loop names the frame and appends the platform's own error text.
    EXPECT_EQ(loop.Error(), "cannot write the screenshot of frame 2: disk full");
  }
  FrameLoop loop(session, platform, input);
  loop.SetFrameLimit(3);
  loop.AddScreenshot(1, "one.png");
  loop.AddScreenshot(5, "five.png");
  platform.canWrite = true;
  EXPECT_TRUE(loop.Run());
  // Drawing was not enabled, so nothing was drawn before the shot. The failed two.png is absent
  // because the fake platform records successful saves only.
  EXPECT_EQ(platform.shots, (std::vector<std::string>{"one.png after 0 drawn"}));
  // The limit of 3 ends the run before frame 5. That is reported here and does not make Run()
  // fail.
  EXPECT_EQ(loop.MissedScreenshot(), 5);
}

}  // namespace
}  // namespace zor::installers
