#include "game/features/ui/tooltips/TooltipUIView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/ui/tooltips/BuildingTooltipText.h"

namespace zor::ui {
namespace {

constexpr float kScreenMargin = 20.0f;

}  // namespace

void TooltipUIView::Describe(engine::Fields& f) {
  f.Field("_panel", _panel);
  f.Field("_nameText", _nameText);
  f.Field("_effectText", _effectText);
  f.Field("_tierText", _tierText);
  f.Field("_nextTierText", _nextTierText);
}

void TooltipUIView::Validate(engine::Fields& f) {
  if (!_panel) f.Fault("_panel", "must point to the tooltip's panel");
}

void TooltipUIView::ShowAt(const BuildingTooltipText& text, glm::vec2 point) {
  if (_nameText) _nameText->SetText(text.name);
  if (_effectText) _effectText->SetText(text.effect);
  if (_tierText) _tierText->SetText(text.tier);
  if (_nextTierText) _nextTierText->SetText(text.nextTier);
  _point = point;
  Show();
  Place();
}

void TooltipUIView::Update(float /*deltaTime*/) { Place(); }

void TooltipUIView::Place() {
  const glm::vec2 point = _point;
  engine::GameObject* panel = _panel.Get();
  const auto* screen = GetGameObject().GetComponent<engine::ui::RectTransform>();
  const auto* rect = panel != nullptr ? panel->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (screen == nullptr || rect == nullptr) return;
  // The panel's pivot is its lower middle; above the point, or below it near the top.
  // Local sizes are reference pixels; the canvas scales them to screen points.
  const float scale = GetTransform().LossyScale().x;
  const glm::vec2 size = rect->Size() * scale;
  const glm::vec2 room = screen->Size() * scale;
  float y = point.y + kGap;
  if (y + size.y > room.y - kScreenMargin) y = point.y - kGap - size.y;
  const float x =
      std::clamp(point.x, size.x * 0.5f + kScreenMargin, room.x - size.x * 0.5f - kScreenMargin);
  // Placed in the canvas's own space, from its middle: a canvas shown this frame is fitted
  // to the screen only when it is next laid out.
  const glm::vec2 local = glm::vec2(x, std::max(y, kScreenMargin)) / scale - screen->Size() * 0.5f;
  panel->GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
}

}  // namespace zor::ui
