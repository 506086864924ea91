/*
 * Writes the damage in short form and starts the rise, which returns the instance to its pool.
 */
#include "game/features/ui/effects/DamageTakenTextUIView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/helpers/KMBHelper.h"

namespace zor::ui {

void DamageTakenTextUIView::Describe(engine::Fields& f) {
  f.Field("_damageText", _damageText);
  f.Field("_damageTextTransform", _damageTextTransform);
}

void DamageTakenTextUIView::Init(const glm::vec3& position, double damage) {
  Show();
  if (_damageText) _damageText->SetText(core::KMBHelper::Create(damage, false));
  // With no inner object set, the instance's own transform rises instead, so the effect still runs
  // and ends.
  engine::GameObject* moved = _damageTextTransform.Get();
  Rise(moved != nullptr ? moved->GetTransform() : GetTransform(), position);
}

}  // namespace zor::ui
