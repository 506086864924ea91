/*
 * Rescales the object on each update in proportion to its distance from the main camera. Awake
 * records the authored scale and the camera that Update works from.
 */
#include "framework/components/MaintainSizeRelativeToCameraView.h"

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace zor::core {

void MaintainSizeRelativeToCameraView::Describe(engine::Fields& fields) {
  fields.Field("_targetSize", _targetSize);
}

void MaintainSizeRelativeToCameraView::Validate(engine::Fields& faults) {
  if (_targetSize <= 0.0f) faults.Fault("_targetSize", "must be above 0");
}

void MaintainSizeRelativeToCameraView::Awake() {
  _defaultSize = GetTransform().LocalScale().x;
  _mainCamera = GetScene().Context().mainCamera;
}

void MaintainSizeRelativeToCameraView::Update(float /*deltaTime*/) {
  if (!_mainCamera) return;
  const float distance =
      glm::distance(GetTransform().Position(), _mainCamera->GetTransform().Position());
  // With a target of 14 and an authored scale of 1, a distance of 28 gives 2 and a distance of 7
  // gives 0.5. The authored x scale is used for all three axes.
  GetTransform().SetLocalScale(glm::vec3(distance / _targetSize * _defaultSize));
}

}  // namespace zor::core
