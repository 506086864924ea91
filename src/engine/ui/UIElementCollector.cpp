#include "engine/ui/UIElementCollector.h"

#include <algorithm>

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
  _canvases.clear();
  _elements.clear();
  for (Transform* root : scene.Roots()) FindCanvases(root->GetGameObject());
  const auto before = [](const Canvas* a, const Canvas* b) {
    const bool aWorld = a->GetRenderMode() == RenderMode::WORLD_SPACE;
    const bool bWorld = b->GetRenderMode() == RenderMode::WORLD_SPACE;
    if (aWorld != bWorld) return aWorld;
    return a->SortingOrder() < b->SortingOrder();
  };
  // A stable insertion sort: std::stable_sort asks for a buffer every frame, and the walk
  // finds canvases nearly in order already.
  for (std::size_t i = 1; i < _canvases.size(); ++i) {
    Canvas* canvas = _canvases[i];
    std::size_t j = i;
    for (; j > 0 && before(canvas, _canvases[j - 1]); --j) _canvases[j] = _canvases[j - 1];
    _canvases[j] = canvas;
  }
  const Camera* camera = scene.Context().mainCamera;
  const Camera::ScreenProjection projection =
      camera != nullptr ? camera->Projection() : Camera::ScreenProjection{};
  for (Canvas* canvas : _canvases) {
    const bool world = canvas->GetRenderMode() == RenderMode::WORLD_SPACE;
    if (world && camera == nullptr) continue;
    canvas->FitToScreen(_screenSize);
    const auto* rect = canvas->GetGameObject().GetComponent<RectTransform>();
    Visit(canvas->GetGameObject(),
          {canvas, 1.0f, true, rect != nullptr ? rect->ParentRect() : RectTransform::Rect{}},
          world ? &projection : nullptr);
  }
  return _elements;
}

void UIElementCollector::FindCanvases(GameObject& object) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) {
    _canvases.push_back(canvas);
    return;
  }
  const Transform& t = object.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) FindCanvases(t.GetChild(i).GetGameObject());
}

void UIElementCollector::Visit(GameObject& object, Inherited inherited,
                               const Camera::ScreenProjection* projection) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  if (const auto* group = object.GetComponent<CanvasGroup>();
      group != nullptr && group->Enabled()) {
    inherited.alpha *= group->Alpha();
    inherited.blocksRaycasts = inherited.blocksRaycasts && group->BlocksRaycasts();
  }
  auto* rect = object.GetComponent<RectTransform>();
  if (rect != nullptr && &object != &inherited.canvas->GetGameObject())
    rect->ReanchorIn(inherited.parentRect);
  // After the re-anchoring above; kept by the transform while nothing moves.
  const glm::mat4& toWorld = object.GetTransform().LocalToWorldMatrix();
  const auto screenPoint = [&](glm::vec2 local) {
    const glm::vec3 world(toWorld * glm::vec4(local, 0.0f, 1.0f));
    return projection != nullptr ? glm::vec2((*projection)(world)) : glm::vec2(world);
  };
  RectTransform::Rect childRect{};
  if (rect != nullptr) {
    const RectTransform::Rect local = rect->LocalRectIn(inherited.parentRect);
    childRect = local;
    if (auto* layout = object.GetComponent<LayoutGroup>(); layout != nullptr && layout->Enabled())
      layout->Arrange();
    UIElement element;
    element.object = &object;
    element.rect = rect;
    element.canvas = inherited.canvas;
    element.alpha = inherited.alpha;
    element.blocksRaycasts = inherited.blocksRaycasts;
    if (auto* graphic = object.GetComponent<Graphic>(); graphic != nullptr && graphic->Enabled()) {
      element.graphic = graphic;
    }
    const glm::vec2 max = local.Max();
    element.corners = {screenPoint(local.min), screenPoint({local.min.x, max.y}), screenPoint(max),
                       screenPoint({max.x, local.min.y})};
    element.pixelsPerUnit =
        local.size.y > 0.0f ? glm::length(element.corners[1] - element.corners[0]) / local.size.y
                            : glm::length(screenPoint({0.0f, 1.0f}) - screenPoint({0.0f, 0.0f}));
    _elements.push_back(element);
  }
  inherited.parentRect = childRect;
  const Transform& t = object.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i)
    Visit(t.GetChild(i).GetGameObject(), inherited, projection);
}

}  // namespace engine::ui
