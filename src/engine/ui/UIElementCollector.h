#pragma once

#include <cstdint>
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

class CanvasGroup;
class LayoutGroup;

// Lays out a scene's canvases and lists their active UI objects in drawing order: world
// canvases, then screen canvases, each group by sort order and then scene order; inside a
// canvas parents before children, earlier siblings before later ones. The input side, the
// renderer and the dump all read the UI through this, so they agree on what is where.
// Keeps its lists between calls, so a warm collector does not allocate, and walks the tree
// again only when it changed.
class UIElementCollector {
 public:
  const std::vector<UIElement>& Collect(Scene& scene);
  [[nodiscard]] const std::vector<UIElement>& Elements() const { return _elements; }
  // The logical screen size of the last Collect.
  [[nodiscard]] glm::vec2 ScreenSize() const { return _screenSize; }

 private:
  // An active object under a canvas and the components the walk reads from it, in walk order
  // (parents before children); kept while the scene's tree stays as it was.
  struct Node {
    GameObject* object;
    RectTransform* rect;
    const CanvasGroup* group;  // enabled ones only, as for the two below
    LayoutGroup* layout;
    Graphic* graphic;
    int parent;  // index in _nodes; -1 for the canvas's own object
  };
  struct CanvasNodes {
    Canvas* canvas;
    std::uint32_t first;
    std::uint32_t end;
  };
  // What a walk down the tree carries from parents to children.
  struct Inherited {
    float alpha;
    bool blocksRaycasts;
    RectTransform::Rect parentRect;  // empty below an object that is not a UI object
  };
  void FindCanvases(GameObject& object);
  void AddNodes(GameObject& object, int parent);
  // A null projection: a screen canvas, whose world is the screen.
  void Lay(const CanvasNodes& canvas, const Camera::ScreenProjection* projection);

  std::uint64_t _plannedScene = 0;  // scene ids start at 1
  std::uint64_t _plannedVersion = 0;
  std::vector<CanvasNodes> _found;  // in scene order
  std::vector<Node> _nodes;
  std::vector<CanvasNodes> _canvases;  // in drawing order
  std::vector<Inherited> _passedOn;    // by node, to its children
  std::vector<UIElement> _elements;
  glm::vec2 _screenSize{0.0f};
};

}  // namespace engine::ui
