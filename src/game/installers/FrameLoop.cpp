/*
 * Drives the game session frame by frame: it works out how many fixed steps are due, polls events,
 * handles pausing, runs the steps, draws, writes screenshots and sleeps off the time left. When
 * the platform is not paced by real time, a pass runs at most one step and never sleeps. The
 * counter _frame ties the parts together, as the input feed, the frame limit and the screenshots
 * all go by it.
 */
#include "game/installers/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/audio/IAudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/input/IStepInput.h"
#include "engine/platform/IPlatform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UIRenderer.h"
#include "game/installers/GameSession.h"

namespace zor::installers {

namespace {

// Fed to the second and later steps of a pass, so that one key press is not seen twice.
const std::vector<engine::InputEvent> kNoEvents;

bool Has(const std::vector<engine::InputEvent>& events, engine::InputEvent::Action action,
         std::string_view text = {}) {
  return std::any_of(events.begin(), events.end(), [&](const engine::InputEvent& e) {
    return e.action == action && e.text == text;
  });
}

}  // namespace

struct FrameLoop::Drawing {
  engine::SceneRenderer renderer;
  engine::ui::UIRenderer ui;
  engine::DrawList list;
};

FrameLoop::FrameLoop(GameSession& session, engine::IPlatform& platform, engine::IStepInput& input)
    : _session(session), _platform(platform), _input(input), _pacer(engine::Clock::kFixedStep) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::EnableDrawing() {
  // A second call must not add the overlay again, or the UI would be drawn twice.
  if (_drawing) return;
  _drawing = std::make_unique<Drawing>();
  // The callback keeps this pointer, so the loop must stay at its address while the renderer
  // lives.
  _drawing->renderer.AddOverlay(
      [this](engine::DrawList& list, glm::vec2) { _drawing->ui.Draw(_session.Scene(), list); });
}

// Add screenshots in rising frame order, since only the entry at _nextShot is looked at. After
// frame 10, an entry for frame 5 would make the steps due negative and the count would stop.
// Several files for one frame are fine.
void FrameLoop::AddScreenshot(int frame, std::filesystem::path file) {
  _screenshots.push_back({frame, std::move(file)});
}

std::optional<int> FrameLoop::MissedScreenshot() const {
  if (_nextShot == _screenshots.size()) return std::nullopt;
  return _screenshots[_nextShot].frame;
}

bool FrameLoop::Run() {
  while (!_limit || _frame < *_limit) {
    if (!RunFrame()) break;
  }
  // When PollEvents ends the run, _error stays empty and the result is true; a failed screenshot
  // makes it false.
  return _error.empty();
}

bool FrameLoop::RunFrame() {
  const bool paced = _platform.PacedByRealTime();
  const double frameStart = paced ? _platform.RealTime() : 0.0;
  const int due = StepsDue(paced, frameStart);
  _polled.clear();
  if (due > 0) {
    if (!_platform.PollEvents(_polled)) return false;
    _session.SetScreenSize(_platform.ScreenSize());
  }
  // This call can change the paused state, so it must come before the check on the next line.
  // Scripted input skips it, so recorded keys cannot pause the run.
  const bool resumedByClick = due > 0 && !_input.Scripted() && PauseAsThePlayerAsks();
  const bool steps = due > 0 && !_session.Paused() && !resumedByClick;
  // Events of a pass without steps go here instead of to FeedStep, including the click that ended
  // a pause.
  if (!steps) _input.Withhold(_polled);
  for (int step = 0; steps && step < due; ++step) {
    // This frame's events go to its first step.
    _input.FeedStep(_frame, step == 0 ? _polled : kNoEvents, _platform.ScreenSize(),
                    _session.Input());
    _session.Step();
    // Counts steps, not drawn pictures: with three due at frame 10, the steps are fed 10, 11 and
    // 12, and the picture shows frame 13.
    ++_frame;
    if (afterStep) afterStep();
  }
  // Draws even when no step ran, so a paused game stays on screen. It has to come before the
  // screenshots, which capture this frame.
  if (_drawing) {
    _drawing->renderer.Render(_session.Scene(), _session.Scene().Context().mainCamera,
                              _platform.ScreenSize(), _drawing->list);
    _platform.Render(_drawing->list);
  }
  if (!WriteScreenshots()) return false;
  if (paced) SleepOutFrame(frameStart);
  return true;
}

int FrameLoop::StepsDue(bool paced, double frameStart) {
  // With 4 steps due at frame 97, a limit of 100 cuts them to 3 and a screenshot at 98 cuts them
  // to 1.
  int due = paced ? _pacer.StepsDue(frameStart) : 1;
  if (_limit) due = std::min(due, *_limit - _frame);
  // Stop at a screenshot's frame so that frame is drawn.
  if (_nextShot < _screenshots.size()) due = std::min(due, _screenshots[_nextShot].frame - _frame);
  return due;
}

bool FrameLoop::PauseAsThePlayerAsks() {
  const bool escape = Has(_polled, engine::InputEvent::Action::Key, "Escape");
  // TakeFocusLost stands first so that it is called in a limited run too, although losing focus
  // does not pause such a run.
  const bool focusLost = _platform.TakeFocusLost() && !_limit;
  // Lost focus wins over an Escape or click in the same pass, so the game stays paused.
  if (focusLost || (escape && !_session.Paused())) {
    _session.SetPaused(true);
    _platform.Audio().SetMusicPaused(true);
  } else if (_session.Paused() && (escape || Has(_polled, engine::InputEvent::Action::Down))) {
    _session.SetPaused(false);
    _platform.Audio().SetMusicPaused(false);
    // True only for a click, which costs the pass its steps so that the game does not act on it.
    // After Escape the steps run at once.
    return !escape;
  }
  return false;
}

bool FrameLoop::WriteScreenshots() {
  // On a failure _nextShot does not advance, so MissedScreenshot reports the frame that could not
  // be written.
  for (; _nextShot < _screenshots.size() && _screenshots[_nextShot].frame == _frame; ++_nextShot) {
    std::string error;
    if (!_platform.SaveScreenshot(_screenshots[_nextShot].file.string(), error)) {
      _error = "cannot write the screenshot of frame " + std::to_string(_frame) + ": " + error;
      return false;
    }
  }
  return true;
}

void FrameLoop::SleepOutFrame(double frameStart) {
  // Vsync paces the drawing; without it the target frame rate does.
  const double frameBudget = 1.0 / _session.Clock().TargetFrameRate();
  const double spent = _platform.RealTime() - frameStart;
  // At 60 frames per second the budget is about 16.7 ms, so a pass that took 5 ms sleeps about
  // 11.7 ms. One that ran over does not sleep.
  if (spent < frameBudget) {
    std::this_thread::sleep_for(std::chrono::duration<double>(frameBudget - spent));
  }
}

}  // namespace zor::installers
