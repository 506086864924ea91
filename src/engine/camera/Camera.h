#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/camera/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera placed by its object's transform. It looks along its local +z; its
// local +x is screen right and local +y screen up. Screen points are logical pixels with the
// origin at the bottom-left, y up; the app keeps the screen size current.
//
// The scene's main camera is the first awoken camera on an object tagged "MainCamera"; it is
// published in the scene context until that object is removed.
class Camera : public Component {
 public:
  static constexpr std::string_view kMainCameraTag = "MainCamera";
  static constexpr glm::vec2 kDefaultScreenSize{1080.0f, 1920.0f};

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnDestroy() override;

  // Half the visible height in world units.
  [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  [[nodiscard]] float NearClipPlane() const { return _nearClipPlane; }

  [[nodiscard]] glm::vec2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(glm::vec2 size) { _screenSize = size; }

  // The ray through a screen point, starting on the near clip plane, along the view direction.
  [[nodiscard]] Ray ScreenPointToRay(glm::vec2 screenPoint) const;
  // x, y: screen pixels; z: distance in front of the camera along its view direction.
  [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

  // WorldToScreenPoint with the camera's placement read once, for callers that project many
  // points while the camera stands still (the UI's corners every frame).
  struct ScreenProjection {
    glm::quat inverseRotation;
    glm::vec3 position;
    float pixelsPerUnit;
    glm::vec2 screenCentre;
    [[nodiscard]] glm::vec3 operator()(const glm::vec3& world) const;
  };
  [[nodiscard]] ScreenProjection Projection() const;

 private:
  // Screen pixels per world unit, along both axes.
  [[nodiscard]] float PixelsPerUnit() const;

  float _orthographicSize = 5.0f;
  float _nearClipPlane = 0.3f;
  glm::vec2 _screenSize = kDefaultScreenSize;
};

}  // namespace engine
