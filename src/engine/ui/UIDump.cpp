/*
 * Turns the collected, laid-out elements into JSON, using the same press test for each entry as
 * PressReaches gives for its centre. DumpUI runs a Collect, so it also lays the scene out.
 * WriteUIDump only adds the file handling.
 */
#include "engine/ui/UIDump.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElementCollector.h"
#include "engine/ui/UIPressReceiver.h"
#include "engine/ui/UIRaycaster.h"

namespace engine::ui {

namespace {

// Looks at this object's own components, enabled or not, and not at its parents.
bool TakesPointer(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (dynamic_cast<const IPointerDownHandler*>(c.get()) != nullptr ||
        dynamic_cast<const IPointerUpHandler*>(c.get()) != nullptr ||
        dynamic_cast<const IPointerClickHandler*>(c.get()) != nullptr) {
      return true;
    }
  }
  return false;
}

}  // namespace

nlohmann::json DumpUI(Scene& scene) {
  UIElementCollector collector;
  const std::vector<UIElement>& elements = collector.Collect(scene);
  const glm::vec2 screen = collector.ScreenSize();
  std::vector<UIHit> hits;
  nlohmann::json list = nlohmann::json::array();
  for (const UIElement& e : elements) {
    if (e.graphic == nullptr && !TakesPointer(*e.object)) continue;
    // The corners may be rotated, so the bounding box has to consider all four.
    glm::vec2 min = e.corners[0];
    glm::vec2 max = e.corners[0];
    for (const glm::vec2& c : e.corners) {
      min = glm::min(min, c);
      max = glm::max(max, c);
    }
    nlohmann::json entry;
    entry["path"] = e.object->Path();
    // Flips y: on a screen 800 high, a top edge at y 700 is written as 100.
    entry["rect"] = {min.x, screen.y - max.y, max.x - min.x, max.y - min.y};
    if (const auto* text = dynamic_cast<const Text*>(e.graphic)) entry["text"] = text->String();
    if (const auto* image = dynamic_cast<const Image*>(e.graphic);
        image != nullptr && !image->Sprite().empty()) {
      entry["sprite"] = image->Sprite();
    }
    entry["alpha"] = e.alpha;
    // The whole element list is passed, so that whatever is drawn over the centre can block the
    // press. The hits buffer is cleared by each raycast and reused.
    entry["pressable"] = PressReaches(elements, e.Center(), *e.object, hits);
    list.push_back(std::move(entry));
  }
  return {{"screen", {{"width", screen.x}, {"height", screen.y}}}, {"elements", std::move(list)}};
}

bool WriteUIDump(Scene& scene, const std::filesystem::path& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the UI dump to " + file.string();
    return false;
  }
  out << DumpUI(scene).dump(2) << '\n';
  // Catches a stream that opened but failed while writing.
  if (!out) {
    error = "cannot write the UI dump to " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine::ui
