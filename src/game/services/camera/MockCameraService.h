#pragma once

#include "game/services/camera/ICameraService.h"

namespace zor::camera {

// Inert stand-in: leaves the camera where the scene put it.
class MockCameraService : public ICameraService {
 public:
  void HandleDependenciesInjected() override {}
};

}  // namespace zor::camera
