/*
 * Places child rectangles one after another by rewriting their anchors, pivot, size delta and
 * position. A running offset starts at the leading padding and grows by each child's size plus the
 * spacing.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutGroup::Describe(Fields& fields) {
  fields.Field("_direction", _direction, {"VERTICAL", "HORIZONTAL"});
  fields.Field("_spacing", _spacing);
  fields.Field("_padding", _padding);
  fields.Field("_stretchAcross", _stretchAcross);
}

void LayoutGroup::Arrange() {
  const float left = _padding.x;
  const float right = _padding.y;
  const float top = _padding.z;
  const float bottom = _padding.w;
  const bool vertical = _direction == LayoutDirection::VERTICAL;
  float along = vertical ? top : left;
  const Transform& t = GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    GameObject& child = t.GetChild(i).GetGameObject();
    auto* rect = child.GetComponent<RectTransform>();
    // Skipped children take up no room and leave no gap.
    if (rect == nullptr || !child.ActiveSelf() || child.IsDestroyed()) continue;
    // Read before the anchors change, since the size depends on them.
    const glm::vec2 size = rect->Size();
    rect->SetPivot({0.0f, 1.0f});
    if (vertical) {
      rect->SetAnchorMin({0.0f, 1.0f});
      rect->SetAnchorMax({_stretchAcross ? 1.0f : 0.0f, 1.0f});
      // Relative to the group's width when stretched: paddings of 10 and 20 give -30, so the child
      // is 30 narrower than the group.
      rect->SetSizeDelta({_stretchAcross ? -(left + right) : size.x, size.y});
      // Y points up, so moving down is negative: with top 10, height 40 and spacing 5, the
      // children sit at -10 and -55.
      rect->SetAnchoredPosition({left, -along});
      along += size.y + _spacing;
    } else {
      rect->SetAnchorMin({0.0f, _stretchAcross ? 0.0f : 1.0f});
      rect->SetAnchorMax({0.0f, 1.0f});
      rect->SetSizeDelta({size.x, _stretchAcross ? -(top + bottom) : size.y});
      rect->SetAnchoredPosition({along, -top});
      along += size.x + _spacing;
    }
  }
}

}  // namespace engine::ui
