#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {

int FramePacer::StepsDue(double now) {
  if (!_last) {
    _last = now;
    return 1;
  }
  // A clock that goes backwards (it should not) gives no steps rather than a negative count.
  _owed += std::max(0.0, now - *_last);
  _last = now;
  // Frames of a 60 Hz display come a hair early or late; without some slack they would give
  // 0 and 2 steps by turns and the motion would stutter.
  constexpr double kSlack = 0.0005;
  const int due = static_cast<int>((_owed + kSlack) / kStep);
  if (due > kMostStepsPerFrame) {
    _owed = 0.0;
    return kMostStepsPerFrame;
  }
  _owed -= due * kStep;
  return due;
}

}  // namespace engine
