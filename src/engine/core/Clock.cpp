/*
 * Advances scaled and unscaled time together: at scale 0.5, _time gains 1/120 second.
 */
#include "engine/core/Clock.h"

namespace engine {

void Clock::Step() {
  ++_frameCount;
  _unscaledDeltaTime = kFixedStep;
  _deltaTime = kFixedStep * _timeScale;
  _time += _deltaTime;
  _unscaledTime += _unscaledDeltaTime;
}

}  // namespace engine
