#include "engine/content/EngineComponents.h"

#include "engine/camera/Camera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Body.h"
#include "engine/physics/StaticCollider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera");
  registry.Register<physics::Body>("Body");
  registry.Register<physics::TriggerVolume>("TriggerVolume");
  registry.Register<physics::StaticCollider>("StaticCollider");
  registry.Register<MeshRenderer>("MeshRenderer");
}

}  // namespace engine
