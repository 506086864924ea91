#pragma once

namespace engine {
class GameObject;
}

namespace zor::buildings {

// Told by a TriggerForwarder when another volume enters one of the receiver's child volumes,
// so a template can have many volumes reporting to one receiver.
class IChildTriggerReceiver {
 public:
  virtual ~IChildTriggerReceiver() = default;
  // `other` is the object of the volume that entered.
  virtual void OnChildTriggerEnter(engine::GameObject& other) = 0;
};

}  // namespace zor::buildings
