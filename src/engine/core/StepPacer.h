#pragma once

namespace engine {

// Turns real time into fixed simulation steps for a window: each drawn frame runs as many
// steps as real time has made due, but at most kMaxStepsPerFrame, so after a stall the game
// slows down instead of spiralling into ever longer catch-ups.
class StepPacer {
 public:
  static constexpr int kMaxStepsPerFrame = 5;

  explicit StepPacer(double stepSeconds) : _step(stepSeconds) {}

  // Steps due at real time now (seconds, monotonic). The first call only starts the count.
  int StepsDue(double now);

 private:
  static constexpr double kSlack = 0.0005;  // seconds

  double _step;
  double _last = 0.0;
  double _owed = 0.0;
  bool _started = false;
};

}  // namespace engine
