#include "engine/content/EngineComponents.h"

#include "engine/camera/Camera.h"
#include "engine/content/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera");
}

}  // namespace engine
