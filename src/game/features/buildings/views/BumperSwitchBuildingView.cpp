/*
 * Extends the building view with a ramp object whose local rotation can be set from outside. Each
 * call replaces the previous rotation instead of adding to it, and without a ramp it does nothing.
 */
#include "game/features/buildings/views/BumperSwitchBuildingView.h"

#include "engine/math/Rotation.h"

namespace zor::buildings {

void BumperSwitchBuildingView::Describe(engine::Fields& fields) {
  BuildingView::Describe(fields);
  fields.Field("_bumperSwitchRamp", _bumperSwitchRamp);
}

void BumperSwitchBuildingView::UpdateBumperSwitchRampLocalRotation(const glm::vec3& eulerRotation) {
  if (_bumperSwitchRamp)
    _bumperSwitchRamp->GetTransform().SetLocalRotation(engine::EulerRotation(eulerRotation));
}

}  // namespace zor::buildings
