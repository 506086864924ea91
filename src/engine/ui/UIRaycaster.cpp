/*
 * Filters collected elements down to the raycast targets under a point. The scene overload lays
 * the UI out first, while the static one trusts the list it is given.
 */
#include "engine/ui/UIRaycaster.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void UIRaycaster::RaycastAll(Scene& scene, glm::vec2 point, std::vector<UIHit>& results) {
  RaycastAll(_collector.Collect(scene), point, results);
}

void UIRaycaster::RaycastAll(const std::vector<UIElement>& elements, glm::vec2 point,
                             std::vector<UIHit>& results) {
  results.clear();
  // Elements are in drawing order, so walking backwards puts the topmost hit first.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const UIElement& e = *it;
    if (e.graphic == nullptr || !e.graphic->RaycastTarget() || !e.blocksRaycasts) continue;
    if (!e.Contains(point)) continue;
    results.push_back({e.object, e.graphic, e.object->Layer()});
  }
}

}  // namespace engine::ui
