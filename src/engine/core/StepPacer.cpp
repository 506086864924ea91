#include "engine/core/StepPacer.h"

#include <cmath>

namespace engine {

int StepPacer::StepsDue(double now) {
  if (!_started) {
    _started = true;
    _last = now;
    return 0;
  }
  _owed += now - _last;
  _last = now;
  // The frames of a 60 Hz display come a hair early or late; without some slack they would
  // give 0 and 2 steps by turns and the motion would stutter.
  const double due = std::floor((_owed + kSlack) / _step);
  if (due > kMaxStepsPerFrame) {
    _owed = 0.0;  // the rest of a stall is dropped, not caught up
    return kMaxStepsPerFrame;
  }
  _owed -= due * _step;
  return static_cast<int>(due);
}

}  // namespace engine
