#include "game/services/camera/CameraServiceSettings.h"

#include "engine/scene/Fields.h"

namespace zor::camera {

void CameraServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_fightPosition", _fightPosition);
  fields.Field("_repositionDuration", _repositionDuration);
}

void CameraServiceSettings::Validate(engine::Fields& faults) {
  if (_repositionDuration < 0.0f) faults.Fault("_repositionDuration", "must not be negative");
}

std::shared_ptr<CameraServiceSettings> CameraServiceSettings::Make(glm::vec3 fightPosition,
                                                                   float repositionDuration) {
  auto settings = std::make_shared<CameraServiceSettings>();
  settings->_fightPosition = fightPosition;
  settings->_repositionDuration = repositionDuration;
  return settings;
}

}  // namespace zor::camera
