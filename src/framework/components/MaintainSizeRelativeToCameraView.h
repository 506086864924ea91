#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

namespace zor::core {

// Keeps its size on screen whatever its distance to the main camera: at `_targetSize` units
// it shows at its authored scale.
class MaintainSizeRelativeToCameraView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  float _targetSize = 14.0f;
  float _defaultSize = 1.0f;
  engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace zor::core
