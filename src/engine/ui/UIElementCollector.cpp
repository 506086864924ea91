/*
 * Flattens the canvases of a scene into one list of elements with screen corners, alpha and
 * raycast blocking. Collect first plans: FindCanvases and AddNodes record the active objects in
 * _nodes, and the plan is reused until the scene or its tree version changes. Then, on each call,
 * it sorts the canvases, fits them to the screen and runs Lay over each one's range of nodes.
 * Parents precede their children in _nodes, so Lay needs no recursion: each node reads what its
 * parent left in _passedOn.
 */
#include "engine/ui/UIElementCollector.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

const std::vector<UIElement>& UIElementCollector::Collect(Scene& scene) {
  _screenSize = Canvas::ScreenSizeOf(scene);
  _elements.clear();
  // The id is compared as well, since two scenes may have equal tree versions.
  if (scene.Id() != _plannedScene || scene.TreeVersion() != _plannedVersion) {
    _found.clear();
    _nodes.clear();
    for (Transform* root : scene.Roots()) FindCanvases(root->GetGameObject());
    _plannedScene = scene.Id();
    _plannedVersion = scene.TreeVersion();
  }
  _passedOn.resize(_nodes.size());
  // Sorting starts from scene order on every call, so render modes and sorting orders are read
  // anew and ties fall back to scene order.
  _canvases.assign(_found.begin(), _found.end());
  const auto before = [](const CanvasNodes& a, const CanvasNodes& b) {
    const bool aWorld = a.canvas->GetRenderMode() == RenderMode::WORLD_SPACE;
    const bool bWorld = b.canvas->GetRenderMode() == RenderMode::WORLD_SPACE;
    if (aWorld != bWorld) return aWorld;
    return a.canvas->SortingOrder() < b.canvas->SortingOrder();
  };
  // A stable insertion sort: std::stable_sort asks for a buffer every frame, and the walk
  // finds canvases nearly in order already.
  for (std::size_t i = 1; i < _canvases.size(); ++i) {
    const CanvasNodes canvas = _canvases[i];
    std::size_t j = i;
    // Stops at an equal canvas, which keeps the sort stable: orders 2, 1, 1 become 1, 1, 2 with
    // the two ones in their former order.
    for (; j > 0 && before(canvas, _canvases[j - 1]); --j) _canvases[j] = _canvases[j - 1];
    _canvases[j] = canvas;
  }
  const Camera* camera = scene.Context().mainCamera;
  const Camera::ScreenProjection projection =
      camera != nullptr ? camera->Projection() : Camera::ScreenProjection{};
  for (const CanvasNodes& canvas : _canvases) {
    const bool world = canvas.canvas->GetRenderMode() == RenderMode::WORLD_SPACE;
    // Without a camera a world canvas cannot be projected, so it contributes no elements.
    if (world && camera == nullptr) continue;
    // Comes before Lay, which reads the canvas's rectangle and matrix.
    canvas.canvas->FitToScreen(_screenSize);
    Lay(canvas, world ? &projection : nullptr);
  }
  return _elements;
}

void UIElementCollector::FindCanvases(GameObject& object) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  // The search ends at an enabled canvas, so canvases nested in it are laid out as part of it.
  // Below a disabled canvas it goes on, and an enabled one there becomes a root of its own.
  if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) {
    const auto first = static_cast<std::uint32_t>(_nodes.size());
    AddNodes(object, -1);
    // AddNodes has appended the whole subtree by now, so the canvas owns the nodes from first up
    // to, but not including, end.
    _found.push_back({canvas, first, static_cast<std::uint32_t>(_nodes.size())});
    return;
  }
  const Transform& t = object.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) FindCanvases(t.GetChild(i).GetGameObject());
}

void UIElementCollector::AddNodes(GameObject& object, int parent) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  // Whether a component is enabled is decided while planning and holds until the next plan.
  const auto enabled = [](auto* component) {
    return component != nullptr && component->Enabled() ? component : nullptr;
  };
  // Taken before the push, this is the new node's own index, which its children store as their
  // parent.
  const int index = static_cast<int>(_nodes.size());
  _nodes.push_back({&object, object.GetComponent<RectTransform>(),
                    enabled(object.GetComponent<CanvasGroup>()),
                    enabled(object.GetComponent<LayoutGroup>()),
                    enabled(object.GetComponent<Graphic>()), parent});
  const Transform& t = object.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) AddNodes(t.GetChild(i).GetGameObject(), index);
}

void UIElementCollector::Lay(const CanvasNodes& canvas,
                             const Camera::ScreenProjection* projection) {
  for (std::uint32_t n = canvas.first; n < canvas.end; ++n) {
    const Node& node = _nodes[n];
    RectTransform* rect = node.rect;
    Inherited inherited =
        node.parent >= 0
            ? _passedOn[node.parent]
            : Inherited{1.0f, true, rect != nullptr ? rect->ParentRect() : RectTransform::Rect{}};
    // A group affects its own object as well as those below: 0.5 inside 0.5 gives an alpha of
    // 0.25.
    if (node.group != nullptr) {
      inherited.alpha *= node.group->Alpha();
      inherited.blocksRaycasts = inherited.blocksRaycasts && node.group->BlocksRaycasts();
    }
    // The canvas's own object is not re-anchored here.
    if (rect != nullptr && node.parent >= 0) rect->ReanchorIn(inherited.parentRect);
    // After the re-anchoring above; kept by the transform while nothing moves.
    const glm::mat4& toWorld = node.object->GetTransform().LocalToWorldMatrix();
    const auto screenPoint = [&](glm::vec2 local) {
      const glm::vec3 world(toWorld * glm::vec4(local, 0.0f, 1.0f));
      return projection != nullptr ? glm::vec2((*projection)(world)) : glm::vec2(world);
    };
    RectTransform::Rect childRect{};
    if (rect != nullptr) {
      const RectTransform::Rect local = rect->LocalRectIn(inherited.parentRect);
      childRect = local;
      // The children come later in _nodes, so the layout group runs before any of them is
      // re-anchored or measured.
      if (node.layout != nullptr) node.layout->Arrange();
      UIElement element;
      element.object = node.object;
      element.rect = rect;
      element.canvas = canvas.canvas;
      element.alpha = inherited.alpha;
      element.blocksRaycasts = inherited.blocksRaycasts;
      element.graphic = node.graphic;
      const glm::vec2 max = local.Max();
      element.corners = {screenPoint(local.min), screenPoint({local.min.x, max.y}),
                         screenPoint(max), screenPoint({max.x, local.min.y})};
      // Left edge on screen over local height: 100 units shown as 50 pixels give 0.5. A rectangle
      // without height measures a step of one unit instead.
      element.pixelsPerUnit =
          local.size.y > 0.0f ? glm::length(element.corners[1] - element.corners[0]) / local.size.y
                              : glm::length(screenPoint({0.0f, 1.0f}) - screenPoint({0.0f, 0.0f}));
      _elements.push_back(element);
    }
    // Stays empty for an object without a RectTransform, so its children are anchored to its
    // origin.
    inherited.parentRect = childRect;
    _passedOn[n] = inherited;
  }
}

}  // namespace engine::ui
