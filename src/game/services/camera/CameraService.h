#pragma once

#include <glm/vec3.hpp>

#include "game/services/camera/CameraServiceSettings.h"
#include "game/services/camera/ICameraService.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace zor::units {
class IUnitService;
}

namespace zor::camera {

// Keeps the authored view width on any portrait screen, and glides the camera to the arena
// when a wave ends and back to the board when the round ends.
class CameraService : public ICameraService {
 public:
  void DeclareInjections(zor::core::Injections& injections) override;
  // Remembers the authored placement and size, fits the size, then subscribes to the waves.
  void HandleDependenciesInjected() override;

  // Fits the orthographic size to the screen's shape; run once, at start.
  void AdjustCameraSize();

 private:
  void HandleWaveEnded();
  void HandleRoundEnded(bool youWon);
  // Glides always run between the fixed end points, never from where the camera is.
  void Glide(glm::vec3 from, glm::vec3 to);

  engine::Camera* _mainCamera = nullptr;
  units::IUnitService* _unitService = nullptr;
  CameraServiceSettings* _settings = nullptr;

  engine::Transform* _mainCameraTransform = nullptr;
  glm::vec3 _defaultCameraPosition{0.0f};
  float _defaultOrthographicSize = 0.0f;
};

}  // namespace zor::camera
