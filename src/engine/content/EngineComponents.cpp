#include "engine/content/EngineComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  (void)registry;  // filled in as engine components arrive
}

}  // namespace engine
