#pragma once

namespace zor::core {

// Updated once per frame by TickService, in registration order.
class ITickable {
 public:
  virtual ~ITickable() = default;
  // The frame's scaled and unscaled time, in seconds.
  virtual void Tick(float deltaTime, float unscaledDeltaTime) = 0;
};

}  // namespace zor::core
