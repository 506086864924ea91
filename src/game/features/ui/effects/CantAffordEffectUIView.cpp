/*
 * Plays a mark that stays in place for as long as its animation lasts, then goes back to its pool.
 * The length is measured once, when the pool is filled, and shared through PoolData.
 */
#include "game/features/ui/effects/CantAffordEffectUIView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "framework/animation/AnimatorHelper.h"

namespace zor::ui {

void CantAffordEffectUIView::HandlePoolFilled(Pool& pool) {
  const engine::Transform& holder = pool.GetTransform();
  // An empty pool has nothing to measure, so animationDuration stays 0.
  if (holder.ChildCount() == 0) return;
  auto* first = holder.GetChild(0).GetGameObject().GetComponent<CantAffordEffectUIView>();
  if (first != nullptr && first->_animator) {
    // A first clip of 0.9 s gives every mark of the pool 1.0 s.
    pool.PoolData().animationDuration = first->_animator->FirstClipLength() + kEndMargin;
  }
}

void CantAffordEffectUIView::Describe(engine::Fields& f) { f.Field("_animator", _animator); }

void CantAffordEffectUIView::Init(const glm::vec3& position) {
  GetTransform().SetPosition(position);
  Show();
  if (_animator) core::AnimatorHelper::SetActive(*_animator, true);
  const engine::Ref<CantAffordEffectUIView> self(this);
  const Pool* pool = OwnPool();
  const float duration = pool != nullptr ? pool->PoolData().animationDuration : 0.0f;
  core::ZorCoroutineRunner::Run(this, duration, {}, [self] {
    CantAffordEffectUIView* view = self.Get();
    if (view == nullptr) return;
    // Switched off while idle; Init switches it on for the next use.
    if (view->_animator) core::AnimatorHelper::SetActive(*view->_animator, false);
    view->Destroy();
  });
}

}  // namespace zor::ui
