/*
 * Holds a damage bonus back for a moment, then fills the text and starts its rise.
 */
#include "game/features/ui/effects/DamageAddedUIView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/helpers/KMBHelper.h"

namespace zor::ui {

void DamageAddedUIView::Describe(engine::Fields& f) { f.Field("_text", _text); }

void DamageAddedUIView::Init(const glm::vec3& position, float value) {
  Hide();
  const engine::Ref<DamageAddedUIView> self(this);
  // Kept in _timer so that EndAll can also stop a text still waiting. Rise then replaces it with
  // the travel timer.
  _timer = core::ZorCoroutineRunner::Run(this, kDelay, {}, [self, position, value] {
    DamageAddedUIView* view = self.Get();
    if (view == nullptr) return;
    view->Show();
    if (view->_text) view->_text->SetText(core::KMBHelper::Create(value, false));
    view->Rise(view->GetTransform(), position);
  });
}

}  // namespace zor::ui
