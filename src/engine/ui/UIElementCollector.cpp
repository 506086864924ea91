#include "engine/ui/UIElementCollector.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

const std::vector<UIElement>& UIElementCollector::Collect(Scene& scene) {
  _screenSize = Canvas::ScreenSizeOf(scene);
  _canvases.clear();
  _elements.clear();
  for (Transform* root : scene.Roots()) FindCanvases(root->GetGameObject());
  std::stable_sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
    const bool aWorld = a->GetRenderMode() == RenderMode::WORLD_SPACE;
    const bool bWorld = b->GetRenderMode() == RenderMode::WORLD_SPACE;
    if (aWorld != bWorld) return aWorld;
    return a->SortingOrder() < b->SortingOrder();
  });
  const Camera* camera = scene.Context().mainCamera;
  for (Canvas* canvas : _canvases) {
    const bool world = canvas->GetRenderMode() == RenderMode::WORLD_SPACE;
    if (world && camera == nullptr) continue;
    canvas->FitToScreen(_screenSize);
    Visit(canvas->GetGameObject(), {canvas, 1.0f, true}, world ? camera : nullptr);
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

void UIElementCollector::Visit(GameObject& object, Inherited inherited, const Camera* camera) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->Enabled()) {
    inherited.alpha *= group->Alpha();
    inherited.blocksRaycasts = inherited.blocksRaycasts && group->BlocksRaycasts();
  }
  if (auto* rect = object.GetComponent<RectTransform>(); rect != nullptr) {
    if (&object != &inherited.canvas->GetGameObject()) rect->Reanchor();
    UIElement element;
    element.object = &object;
    element.rect = rect;
    element.canvas = inherited.canvas;
    element.alpha = inherited.alpha;
    element.blocksRaycasts = inherited.blocksRaycasts;
    if (auto* graphic = object.GetComponent<Graphic>(); graphic != nullptr && graphic->Enabled()) {
      element.graphic = graphic;
    }
    const auto world = rect->WorldCorners();
    for (std::size_t i = 0; i < world.size(); ++i) {
      element.corners[i] = camera != nullptr ? glm::vec2(camera->WorldToScreenPoint(world[i]))
                                             : glm::vec2(world[i]);
    }
    const float localHeight = rect->Size().y;
    if (localHeight > 0.0f) {
      element.pixelsPerUnit = glm::length(element.corners[1] - element.corners[0]) / localHeight;
    } else {
      const Transform& t = object.GetTransform();
      const glm::vec3 a = t.TransformPoint({0.0f, 0.0f, 0.0f});
      const glm::vec3 b = t.TransformPoint({0.0f, 1.0f, 0.0f});
      element.pixelsPerUnit = camera != nullptr
                                  ? glm::length(glm::vec2(camera->WorldToScreenPoint(b) -
                                                          camera->WorldToScreenPoint(a)))
                                  : glm::length(glm::vec2(b - a));
    }
    _elements.push_back(element);
  }
  const Transform& t = object.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) Visit(t.GetChild(i).GetGameObject(), inherited, camera);
}

}  // namespace engine::ui
