/*
 * Checks every template instance for world-space canvases that carry a button and reports each
 * object under them that is off the UI layer. CheckInputContent picks the canvases, then
 * CheckLayers walks the chosen hierarchy and adds to the shared error list.
 */
#include "game/features/input/InputContentCheck.h"

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateInstances.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/features/input/IInputService.h"

namespace zor::input {

namespace {

// Reports the node itself if needed, then recurses into its children even after an error, so one
// run lists every misplaced object under the canvas.
void CheckLayers(const engine::Transform& node, const std::string& file,
                 engine::ContentErrors& errors) {
  const engine::GameObject& object = node.GetGameObject();
  if (object.Layer() != IInputService::UI_LAYER) {
    errors.Error(file, object.Path() + ".layer",
                 "is " + std::to_string(object.Layer()) +
                     " in a world canvas with a button; must be the UI layer " +
                     std::to_string(IInputService::UI_LAYER) +
                     " so a press on it is not a press on the board");
  }
  for (int i = 0; i < node.ChildCount(); ++i) CheckLayers(node.GetChild(i), file, errors);
}

}  // namespace

void CheckInputContent(const engine::Content& content, engine::ContentErrors& errors) {
  engine::ForEachTemplateInstance(
      content, [&](const engine::Template& objectTemplate, engine::GameObject& root) {
        std::vector<engine::ui::Canvas*> canvases;
        root.GetComponentsInChildren(canvases, true);
        for (const engine::ui::Canvas* canvas : canvases) {
          // Canvases in other render modes are not held to this rule.
          if (canvas->GetRenderMode() != engine::ui::RenderMode::WORLD_SPACE) continue;
          std::vector<engine::ui::Button*> buttons;
          canvas->GetGameObject().GetComponentsInChildren(buttons, true);
          // The walk starts at the canvas, not at the button, so labels and backgrounds beside the
          // button must be on the UI layer too.
          if (!buttons.empty()) CheckLayers(canvas->GetTransform(), objectTemplate.file, errors);
        }
      });
}

}  // namespace zor::input
