/*
 * Turns the scene's pointer state into click events once per tick and answers UI hit tests by
 * raycast. Run must be called before Tick can raise anything.
 */
#include "game/features/input/InputService.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "framework/core/TickService.h"

namespace zor::input {

void InputService::Run() { core::TickService::RegisterTickable(this); }

void InputService::Tick(float /*deltaTime*/, float /*unscaledDeltaTime*/) {
  const engine::Input* pointer = _scene.Context().input;
  // Without an input in the scene context, the tick raises nothing.
  if (pointer == nullptr) return;
  if (pointer->PointerDown()) OnClickDown().Invoke(pointer->PointerPosition());
  if (pointer->PointerHeld()) OnClickHold().Invoke(pointer->PointerPosition());
  if (pointer->PointerUp()) OnClickUp().Invoke(pointer->PointerPosition());
}

bool InputService::IsPointerOverUIObject(glm::vec2 position) {
  _raycaster.RaycastAll(_scene, position, _raycastResults);
  // Searches all hits, so a UI_LAYER element counts even when elements of other layers are hit as
  // well.
  return std::any_of(_raycastResults.begin(), _raycastResults.end(),
                     [](const engine::ui::UIHit& hit) { return hit.layer == UI_LAYER; });
}

}  // namespace zor::input
