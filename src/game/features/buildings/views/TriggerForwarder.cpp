/*
 * Looks up the receiver once in Awake and passes each entering object to it; without a receiver,
 * contacts are ignored.
 */
#include "game/features/buildings/views/TriggerForwarder.h"

#include "engine/scene/GameObject.h"
#include "game/features/buildings/views/IChildTriggerReceiver.h"

namespace zor::buildings {

void TriggerForwarder::Awake() {
  _parent = GetGameObject().GetComponentInParent<IChildTriggerReceiver>();
}

void TriggerForwarder::OnTriggerEnter(engine::GameObject& other) {
  if (_parent != nullptr) _parent->OnChildTriggerEnter(other);
}

}  // namespace zor::buildings
