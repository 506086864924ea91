/*
 * Registers a tagged camera as the scene's main one and converts between screen points and world
 * space without perspective. ScreenPointToRay and Projection share one scale and screen centre, so
 * a change to either must be made in both directions.
 */
#include "engine/camera/Camera.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Camera::Describe(Fields& fields) {
  fields.Field("_orthographicSize", _orthographicSize);
  fields.Field("_nearClipPlane", _nearClipPlane);
  if (fields.IsReading() && !(_orthographicSize > 0.0f)) {
    fields.Fault("_orthographicSize", "must be greater than 0");
  }
}

void Camera::Awake() {
  SceneContext& context = GetScene().Context();
  // The first tagged camera to wake keeps the role; later ones do not replace it.
  if (context.mainCamera == nullptr && GetGameObject().Tag() == kMainCameraTag) {
    context.mainCamera = this;
  }
}

void Camera::OnDestroy() {
  SceneContext& context = GetScene().Context();
  // Destroying another camera leaves the registered one in place.
  if (context.mainCamera == this) context.mainCamera = nullptr;
}

// The size is half the visible height: 1080 pixels at size 5 give 108 per unit.
float Camera::PixelsPerUnit() const { return _screenSize.y / (2.0f * _orthographicSize); }

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
  const Transform& t = GetTransform();
  const glm::quat rotation = t.Rotation();
  const glm::vec2 offset = (screenPoint - _screenSize * 0.5f) / PixelsPerUnit();
  const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 origin =
      t.Position() + rotation * glm::vec3(offset.x, offset.y, 0.0f) + forward * _nearClipPlane;
  return {origin, forward};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const { return Projection()(world); }

Camera::ScreenProjection Camera::Projection() const {
  const Transform& t = GetTransform();
  return {glm::inverse(t.Rotation()), t.Position(), PixelsPerUnit(), _screenSize * 0.5f};
}

glm::vec3 Camera::ScreenProjection::operator()(const glm::vec3& world) const {
  const glm::vec3 local = inverseRotation * (world - position);
  const glm::vec2 screen = glm::vec2(local.x, local.y) * pixelsPerUnit + screenCentre;
  // The third value is depth along the camera's forward axis in world units, negative behind it.
  return {screen.x, screen.y, local.z};
}

}  // namespace engine
