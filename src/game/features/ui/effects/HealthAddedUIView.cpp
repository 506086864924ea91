/*
 * Writes a health bonus in short form and starts its rise at once, which returns it to its pool.
 */
#include "game/features/ui/effects/HealthAddedUIView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/helpers/KMBHelper.h"

namespace zor::ui {

void HealthAddedUIView::Describe(engine::Fields& f) { f.Field("_text", _text); }

void HealthAddedUIView::Init(const glm::vec3& position, float value) {
  Show();
  if (_text) _text->SetText(core::KMBHelper::Create(value, false));
  Rise(GetTransform(), position);
}

}  // namespace zor::ui
