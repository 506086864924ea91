#pragma once

#include "engine/physics/Collider.h"

namespace engine::physics {

// A volume that reports the bodies entering and leaving it: after each physics step every
// component of both objects receives OnTriggerEnter / OnTriggerExit with the other object.
// It follows its object's transform and pushes nothing.
class TriggerVolume final : public Collider {
 private:
  [[nodiscard]] Motion BodyMotion() const override { return Motion::Static; }
  [[nodiscard]] bool IsSensor() const override { return true; }
};

}  // namespace engine::physics
