#pragma once

#include "engine/scene/Component.h"

namespace zor::buildings {

class IChildTriggerReceiver;

// Sits on a trigger volume inside a template and hands every volume that enters it to the
// nearest receiver on its own object or its parents, so one receiver can own many volumes.
class TriggerForwarder : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::GameObject& other) override;

 private:
  IChildTriggerReceiver* _parent = nullptr;  // a component of this object or a parent
};

}  // namespace zor::buildings
