/*
 * Fits a root overlay canvas to the screen. Awake makes sure there is a RectTransform and then
 * calls FitToScreen, which sizes the rect in reference units and scales it up to screen pixels.
 * World-space and nested canvases are left as they are.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Canvas::Describe(Fields& fields) {
  fields.Field("_renderMode", _renderMode, {"SCREEN_SPACE_OVERLAY", "WORLD_SPACE"});
  fields.Field("_sortingOrder", _sortingOrder);
}

void Canvas::Awake() {
  if (GetGameObject().GetComponent<RectTransform>() == nullptr) {
    GetGameObject().AddComponent<RectTransform>();
  }
  FitToScreen(ScreenSizeOf(GetScene()));
}

bool Canvas::IsRootCanvas() const {
  for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    // A disabled canvas above does not count, so this one can still be the root.
    const auto* above = t->GetGameObject().GetComponent<Canvas>();
    if (above != nullptr && above->Enabled()) return false;
  }
  return true;
}

float Canvas::ScaleFactor(glm::vec2 screenSize) {
  // The smaller ratio wins, so the whole reference area fits on the screen.
  return std::min(screenSize.x / kReferenceResolution.x, screenSize.y / kReferenceResolution.y);
}

glm::vec2 Canvas::ScreenSizeOf(const Scene& scene) {
  const Camera* camera = scene.Context().mainCamera;
  return camera != nullptr ? camera->ScreenSize() : Camera::kDefaultScreenSize;
}

void Canvas::FitToScreen(glm::vec2 screenSize) {
  if (_renderMode != RenderMode::SCREEN_SPACE_OVERLAY || !IsRootCanvas()) return;
  auto* rect = GetGameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const float scale = ScaleFactor(screenSize);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  // Dividing by the scale cancels the scale set below, so the rect covers exactly the screen.
  rect->SetSizeDelta(screenSize / scale);
  // Driven exactly, so world positions under it are screen pixels whatever was authored.
  Transform& t = GetTransform();
  const glm::vec3 parentScale = t.Parent() != nullptr ? t.Parent()->LossyScale() : glm::vec3(1.0f);
  t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Dividing by the parent's scale cancels it: a scale of 2 under a parent scaled by 4 is stored
  // as 0.5.
  t.SetLocalScale({scale / parentScale.x, scale / parentScale.y, 1.0f});
  t.SetPosition({screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f});
}

}  // namespace engine::ui
