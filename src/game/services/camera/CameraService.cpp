/*
 * Fits the main camera to the screen's aspect and glides it between its starting position and the
 * fight position. The start position and size are captured once, on injection, and later moves are
 * worked out from them. The end of a wave glides to the fight position, the end of a round glides
 * back.
 */
#include "game/services/camera/CameraService.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/core/Injections.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "game/features/units/IUnitService.h"

namespace zor::camera {
namespace {
// The aspect of the portrait screen the scene is authored for.
constexpr float kAuthoredAspect = 9.0f / 16.0f;
}  // namespace

void CameraService::DeclareInjections(zor::core::Injections& injections) {
  injections.Field("_mainCamera", _mainCamera);
  injections.Field("_unitService", _unitService);
  injections.Field("_settings", _settings);
}

void CameraService::HandleDependenciesInjected() {
  _mainCameraTransform = &_mainCamera->GetTransform();
  _defaultCameraPosition = _mainCameraTransform->Position();
  // Captured before AdjustCameraSize changes it, since the adjustment scales from the authored
  // size.
  _defaultOrthographicSize = _mainCamera->OrthographicSize();
  AdjustCameraSize();
  _unitService->OnWaveEnded() += [this] { HandleWaveEnded(); };
  _unitService->OnRoundEnded() += [this](bool youWon) { HandleRoundEnded(youWon); };
}

// Keeps size times aspect constant, so the visible width stays as authored. A size of 10 stays 10
// at 1080x1920 (0.5625) and becomes 11.25 at 1080x2160 (0.5). Both screen sides must be above
// zero.
void CameraService::AdjustCameraSize() {
  const glm::vec2 screen = _mainCamera->ScreenSize();
  const float aspect = screen.x / screen.y;
  _mainCamera->SetOrthographicSize(_defaultOrthographicSize * kAuthoredAspect / aspect);
}

void CameraService::HandleWaveEnded() { Glide(_defaultCameraPosition, _settings->FightPosition()); }

void CameraService::HandleRoundEnded(bool /*youWon*/) {
  Glide(_settings->FightPosition(), _defaultCameraPosition);
}

// Starts from the given position, not from where the camera is at that moment. The callbacks hold
// copies of both ends and the transform's pointer, so the transform must live until the glide
// ends.
void CameraService::Glide(glm::vec3 from, glm::vec3 to) {
  engine::Transform* transform = _mainCameraTransform;
  core::ZorCoroutineRunner::Run(
      this, _settings->RepositionDuration(),
      [transform, from, to](float progress) {
        // Clamping keeps the camera between the two ends: a progress of 1.2 counts as 1.
        transform->SetPosition(from + std::clamp(progress, 0.0f, 1.0f) * (to - from));
      },
      [transform, to] { transform->SetPosition(to); });
}

}  // namespace zor::camera
