#pragma once

#include <glm/vec3.hpp>

#include "game/features/buildings/views/BuildingView.h"

namespace zor::buildings {

// A bumper switch's view: its ramp turns with the switch.
class BumperSwitchBuildingView : public BuildingView {
 public:
  void Describe(engine::Fields& fields) override;

  // Euler angles in degrees.
  void UpdateBumperSwitchRampLocalRotation(const glm::vec3& eulerRotation);

 private:
  engine::Ref<engine::GameObject> _bumperSwitchRamp;
};

}  // namespace zor::buildings
