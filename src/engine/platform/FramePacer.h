#pragma once

#include <optional>

namespace engine {

// Turns a window's real time into fixed simulation steps: as many as are due since the last
// drawn frame, at most kMostStepsPerFrame, so a stall slows the game down instead of making it
// spiral into ever longer catch-ups. Time beyond that is dropped. Headless runs need no pacer:
// they make one step per frame.
class FramePacer {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr int kMostStepsPerFrame = 5;

  // `now`: IPlatform::RealTime(). The first call gives one step, so the first frame has a
  // state to draw. On a display faster than 60 Hz some frames give 0 (draw the same state).
  int StepsDue(double now);

 private:
  std::optional<double> _last;
  double _owed = 0.0;  // real seconds not yet simulated, under one step
};

}  // namespace engine
