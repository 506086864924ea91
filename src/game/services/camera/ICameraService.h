#pragma once

#include "framework/core/IZorService.h"

namespace zor::camera {

// Frames the scene with the main camera: fits its size to the screen at start and glides it
// to the fight position and back. Other services call nothing on it.
class ICameraService : public zor::core::IZorService {};

}  // namespace zor::camera
