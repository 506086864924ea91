#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/StepPacer.h"
#include "engine/input/InputEvent.h"

namespace engine {
class IPlatform;
class IStepInput;
}  // namespace engine

namespace zor::installers {

class GameSession;

// The one frame loop of every run (the window, headless runs, the simulator): a session's
// frames over a platform. One frame:
// 1. A platform paced by real time runs the fixed steps real time has made due (StepPacer, at
//    most 5), any other one step; never past the frame limit or the next screenshot's frame.
// 2. When a step is due: the platform's events are polled (input is read only when a step will
//    see it, so no press is lost between steps) and its screen size handed on. Unless a script
//    or a bot plays, Escape toggles the pause, a lost focus pauses and a click on the overlay
//    resumes.
// 3. Each due step: its input from the step input, GameSession::Step, then afterStep.
// 4. With drawing: the scene and its UI are drawn and shown. Screenshots of this frame.
// 5. A paced platform sleeps out the rest of the frame budget.
// The session, platform and input are the caller's and outlive the loop.
class FrameLoop {
 public:
  FrameLoop(GameSession& session, engine::IPlatform& platform, engine::IStepInput& input);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Stops once `frames` steps have run. Without a limit the loop runs until the platform quits,
  // and a lost focus pauses (with one, the run would never end).
  void SetFrameLimit(int frames) { _limit = frames; }
  // Draws every frame and shows it on the platform; without it nothing is drawn.
  void EnableDrawing();
  // Writes the frame drawn after `frame` steps to `file` as a PNG. Added in frame order.
  void AddScreenshot(int frame, std::filesystem::path file);
  // Runs after every step: what a run starts once the game can take it.
  std::function<void()> afterStep;

  // One frame. False when the platform has quit (nothing ran) or a screenshot could not be
  // written (Error says which and why).
  bool RunFrame();
  // Frames until the limit, the platform quits or a screenshot fails. False when one failed.
  bool Run();

  // Steps run so far.
  [[nodiscard]] int Frame() const { return _frame; }
  [[nodiscard]] const std::string& Error() const { return _error; }
  // The frame of the first screenshot the run has not reached.
  [[nodiscard]] std::optional<int> MissedScreenshot() const;

 private:
  struct Screenshot {
    int frame;
    std::filesystem::path file;
  };
  struct Drawing;

  int StepsDue(bool paced, double frameStart);
  // True when a click resumed: that click is spent on resuming, not passed to the game.
  bool PauseAsThePlayerAsks();
  bool WriteScreenshots();
  void SleepOutFrame(double frameStart);

  GameSession& _session;
  engine::IPlatform& _platform;
  engine::IStepInput& _input;
  std::optional<int> _limit;
  engine::StepPacer _pacer;
  std::unique_ptr<Drawing> _drawing;
  std::vector<Screenshot> _screenshots;
  std::size_t _nextShot = 0;
  std::vector<engine::InputEvent> _polled;
  int _frame = 0;
  std::string _error;
};

}  // namespace zor::installers
