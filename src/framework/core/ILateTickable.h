#pragma once

namespace zor::core {

// Updated once per frame by TickService, after every ITickable.
class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  // The frame's scaled and unscaled time, in seconds.
  virtual void LateTick(float deltaTime, float unscaledDeltaTime) = 0;
};

}  // namespace zor::core
