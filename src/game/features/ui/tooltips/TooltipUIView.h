#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace zor::ui {

struct BuildingTooltipText;

// The panel a held card or board piece opens: four lines above the held point, kept on the
// screen. It never takes a press.
class TooltipUIView : public core::View {
 public:
  // Gap between the held point and the panel's lower edge, screen units.
  static constexpr float kGap = 180.0f;

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;
  // Placed every frame: the canvas's layout may move a panel that was just shown.
  void Update(float deltaTime) override;

  // Fills the lines and shows the panel above `point` (screen points, y up).
  void ShowAt(const BuildingTooltipText& text, glm::vec2 point);

 private:
  void Place();

  glm::vec2 _point{0.0f};
  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::ui::Text> _nameText;
  engine::Ref<engine::ui::Text> _effectText;
  engine::Ref<engine::ui::Text> _tierText;
  engine::Ref<engine::ui::Text> _nextTierText;
};

}  // namespace zor::ui
