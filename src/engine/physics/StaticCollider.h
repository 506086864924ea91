#pragma once

#include "engine/physics/Collider.h"

namespace engine::physics {

// A solid shape that never moves by itself (the arena's edges): bodies whose filter allows it
// are stopped by it.
class StaticCollider final : public Collider {
 private:
  [[nodiscard]] b2BodyType BodyType() const override { return b2_staticBody; }
};

}  // namespace engine::physics
