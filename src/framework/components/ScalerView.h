#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace zor::core {

class ZorTimer;

// Grows a little while the player stands in its area. Both directions restart from the
// authored scale, so shrinking snaps back to normal at once.
class ScalerView : public engine::Component {
 public:
  void Awake() override;

  void Scale(bool up);

 private:
  glm::vec3 _initialScale{1.0f};
  ZorTimer* _ongoingScaleCoroutine = nullptr;
};

}  // namespace zor::core
