#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/UIElement.h"
#include "engine/ui/UIHit.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

// The usable control a press at `point` would reach among the elements of a Collect (a
// button covered by a dialog is not reached), or nullptr. `hits` is scratch space.
Component* PressReceiver(const std::vector<UIElement>& elements, glm::vec2 point,
                         std::vector<UIHit>& hits);

// Whether a press at `point` reaches a control on `object` or on one of its parents.
bool PressReaches(const std::vector<UIElement>& elements, glm::vec2 point, const GameObject& object,
                  std::vector<UIHit>& hits);

}  // namespace engine::ui
