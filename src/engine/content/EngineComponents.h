#pragma once

namespace engine {

class ComponentRegistry;

// Registers the engine's own component types (camera, bodies, triggers, animators, UI ...).
// Each engine subsystem adds its lines here.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
