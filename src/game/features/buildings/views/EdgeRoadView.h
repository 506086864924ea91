#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace zor::buildings {

// A road at the board's edge: a unit rolling into it slams (the first time after a shot)
// and turns to the road's direction.
class EdgeRoadView : public engine::Component {
 public:
  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;
  void OnTriggerEnter(engine::GameObject& other) override;

  [[nodiscard]] const glm::vec3& Direction() const { return _direction; }

 private:
  glm::vec3 _direction{0.0f, 0.0f, 1.0f};
};

}  // namespace zor::buildings
