#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/UIElementCollector.h"
#include "engine/ui/UIHit.h"

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

// The UI hit test: every raycast target under a screen point, on every canvas, topmost first.
// A target counts when its graphic is enabled and marked as a raycast target and no canvas
// group above it lets presses through; transparent targets count too. Reuses its lists, so
// a warm raycaster does not allocate.
class UIRaycaster {
 public:
  // `point` is a game point (logical pixels, y up). Clears `results` first.
  void RaycastAll(Scene& scene, glm::vec2 point, std::vector<UIHit>& results);

  // Hits among the elements of an earlier Collect.
  static void RaycastAll(const std::vector<UIElement>& elements, glm::vec2 point,
                         std::vector<UIHit>& results);

  // The nearest handler of kind H on the object or above it, on an enabled component, and the
  // component that implements it; {nullptr, nullptr} when there is none.
  template <class H>
  struct Found {
    H* handler = nullptr;
    Component* component = nullptr;
  };
  template <class H>
  static Found<H> FindHandler(GameObject* object);

 private:
  UIElementCollector _collector;
};

}  // namespace engine::ui

#include "engine/scene/GameObject.h"

namespace engine::ui {

template <class H>
UIRaycaster::Found<H> UIRaycaster::FindHandler(GameObject* object) {
  for (const Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr;
       t = t->Parent()) {
    for (const auto& component : t->GetGameObject().Components()) {
      if (!component->Enabled()) continue;
      if (auto* handler = dynamic_cast<H*>(component.get())) return {handler, component.get()};
    }
  }
  return {};
}

}  // namespace engine::ui
