#pragma once

#include "engine/scene/Component.h"

namespace zor::buildings {

// The end of the edge road that leads back to the cannon: a unit entering it rejoins the
// cannon queue in the next wave step.
class EdgeRoadDestinationView : public engine::Component {
 public:
  void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace zor::buildings
