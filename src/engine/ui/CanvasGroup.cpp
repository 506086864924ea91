/*
 * Reads a group's settings and answers whether a control may react, by walking from its object up
 * through the parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

void CanvasGroup::Describe(Fields& fields) {
  fields.Field("_alpha", _alpha);
  fields.Field("_interactable", _interactable);
  fields.Field("_blocksRaycasts", _blocksRaycasts);
  // Written as a negated range test so that NaN, which fails both comparisons, is faulted as well.
  if (fields.IsReading() && !(_alpha >= 0.0f && _alpha <= 1.0f)) {
    fields.Fault("_alpha", "must be between 0 and 1");
  }
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const auto* group = t->GetGameObject().GetComponent<CanvasGroup>();
    if (group != nullptr && group->Enabled() && !group->_interactable) return false;
  }
  return true;
}

}  // namespace engine::ui
