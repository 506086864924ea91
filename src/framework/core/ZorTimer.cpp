/*
 * Counts elapsed time towards a duration, feeding one action on the way and calling the other on a
 * later tick.
 */
#include "framework/core/ZorTimer.h"

#include <utility>

namespace zor::core {

void ZorTimer::Stop(const void* owner) {
  if (owner == _owner) {
    _isRunning = false;
  }
}

void ZorTimer::Tick(float deltaTime) {
  // With a time of 1 and steps of 0.4, three ticks report 0.4, 0.8 and 1.2, and the fourth ends
  // the timer.
  if (_time > _timer) {
    _timer += deltaTime;
    if (_everyFrameAction) {
      _everyFrameAction(_timer / _time);
    }
    return;
  }
  _isRunning = false;
  if (_endAction) {
    _endAction();
  }
}

void ZorTimer::Start(const void* owner, float time, EveryFrameAction everyFrameAction,
                     EndAction endAction) {
  _owner = owner;
  _timer = 0.0f;
  _time = time;
  _everyFrameAction = std::move(everyFrameAction);
  _endAction = std::move(endAction);
  _isRunning = true;
}

void ZorTimer::Release() {
  _everyFrameAction = nullptr;
  _endAction = nullptr;
}

}  // namespace zor::core
