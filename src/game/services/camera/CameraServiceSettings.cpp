/*
 * Names the two authored camera values for the field reader and faults a negative glide duration.
 */
#include "game/services/camera/CameraServiceSettings.h"

#include "engine/scene/Fields.h"

namespace zor::camera {

void CameraServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_fightPosition", _fightPosition);
  fields.Field("_repositionDuration", _repositionDuration);
}

void CameraServiceSettings::Validate(engine::Fields& faults) {
  // Zero passes, so a glide may be authored to take no time.
  if (_repositionDuration < 0.0f) faults.Fault("_repositionDuration", "must not be negative");
}

}  // namespace zor::camera
