#pragma once

#include "engine/physics/Collider.h"

namespace engine::physics {

// A solid shape that never moves by itself (the arena's edges): bodies whose filter allows it
// are stopped by it, and no push leaves them inside it.
class StaticCollider final : public Collider {
 private:
  [[nodiscard]] Motion BodyMotion() const override { return Motion::Static; }
  // Moves the bodies the step left inside it back out to its surface.
  void SettleStep() override;
};

}  // namespace engine::physics
