/*
 * Registers the camera settings record, which holds the fight position and glide duration
 * CameraService uses.
 */
#include "game/services/camera/CameraContent.h"

#include "engine/content/Content.h"
#include "game/services/camera/CameraServiceSettings.h"

namespace zor::camera {

void RegisterCameraContent(engine::Content& content) {
  content.RegisterRecord<CameraServiceSettings>();
}

}  // namespace zor::camera
