/*
 * Turns an area in pixels into anchors given as fractions of the screen. Refresh takes the screen
 * size from the main camera, or a default without one, and Apply stores the values that Refresh
 * compares next time.
 */
#include "framework/components/SafeArea.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace zor::core {

void SafeArea::Start() { Refresh(); }

// Screens and safe areas change rarely; the anchors are only rewritten when they do.
void SafeArea::Update(float /*deltaTime*/) { Refresh(); }

void SafeArea::Refresh() {
  const engine::Camera* camera = GetScene().Context().mainCamera;
  const glm::vec2 screen =
      camera != nullptr ? camera->ScreenSize() : engine::Camera::kDefaultScreenSize;
  const glm::vec4 area(0.0f, 0.0f, screen);
  if (screen == _lastScreen && area == _lastArea) return;
  Apply(screen, area);
}

void SafeArea::Apply(glm::vec2 screen, glm::vec4 area) {
  // Stored before the early return, so a call that cannot set anchors is not repeated until the
  // values change.
  _lastScreen = screen;
  _lastArea = area;
  auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) return;
  // On a 1000 by 2000 screen, the area (0, 100, 1000, 1800) gives anchors from (0, 0.05) to (1,
  // 0.95).
  rect->SetAnchorMin({area.x / screen.x, area.y / screen.y});
  rect->SetAnchorMax({(area.x + area.z) / screen.x, (area.y + area.w) / screen.y});
}

}  // namespace zor::core
