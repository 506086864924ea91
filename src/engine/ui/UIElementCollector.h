#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIElement.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

// Lays out a scene's canvases and lists their active UI objects in drawing order: world
// canvases, then screen canvases, each group by sort order and then scene order; inside a
// canvas parents before children, earlier siblings before later ones. The input side, the
// renderer and the dump all read the UI through this, so they agree on what is where.
// Keeps its lists between calls, so a warm collector does not allocate.
class UIElementCollector {
 public:
  const std::vector<UIElement>& Collect(Scene& scene);
  [[nodiscard]] const std::vector<UIElement>& Elements() const { return _elements; }
  // The logical screen size of the last Collect.
  [[nodiscard]] glm::vec2 ScreenSize() const { return _screenSize; }

 private:
  // What a walk down the tree carries from parents to children.
  struct Inherited {
    const Canvas* canvas;
    float alpha;
    bool blocksRaycasts;
    RectTransform::Rect parentRect;  // empty below an object that is not a UI object
  };
  void FindCanvases(GameObject& object);
  // A null projection: a screen canvas, whose world is the screen.
  void Visit(GameObject& object, Inherited inherited, const Camera::ScreenProjection* projection);

  std::vector<Canvas*> _canvases;
  std::vector<UIElement> _elements;
  glm::vec2 _screenSize{0.0f};
};

}  // namespace engine::ui
