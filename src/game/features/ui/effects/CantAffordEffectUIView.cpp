#include "game/features/ui/effects/CantAffordEffectUIView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "framework/animation/AnimatorHelper.h"

namespace zor::ui {

void CantAffordEffectUIView::Init(engine::Transform& parent,
                                  std::shared_ptr<CantAffordEffectUIViewSettings> settings) {
  PooledUIView::Init(parent, std::move(settings));
  s_animationDuration = 0.0f;
  engine::GameObject* holder = Parent();
  if (holder == nullptr || holder->GetTransform().ChildCount() == 0) return;
  auto* first = holder->GetTransform().GetChild(0).GetGameObject().GetComponent<CantAffordEffectUIView>();
  if (first != nullptr && first->_animator) s_animationDuration = first->_animator->FirstClipLength() + kEndMargin;
}

void CantAffordEffectUIView::ResetForTests() {
  PooledUIView::ResetForTests();
  s_animationDuration = 0.0f;
}

void CantAffordEffectUIView::Describe(engine::Fields& f) { f.Field("_animator", _animator); }

void CantAffordEffectUIView::Init(const glm::vec3& position) {
  GetTransform().SetPosition(position);
  Show();
  if (_animator) core::AnimatorHelper::SetActive(*_animator, true);
  const engine::Ref<CantAffordEffectUIView> self(this);
  core::ZorCoroutineRunner::Run(this, s_animationDuration, {}, [self] {
    CantAffordEffectUIView* view = self.Get();
    if (view == nullptr) return;
    if (view->_animator) core::AnimatorHelper::SetActive(*view->_animator, false);
    view->Destroy();
  });
}

}  // namespace zor::ui
