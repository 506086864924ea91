/*
 * Adds a second animator, for the tape, to the building's reaction animation; both stop when the
 * one reaction timer ends.
 */
#include "game/features/buildings/views/BumperBuildingView.h"

#include "engine/animation/Animator.h"

namespace zor::buildings {

void BumperBuildingView::Describe(engine::Fields& fields) {
  BuildingView::Describe(fields);
  fields.Field("_animatorTape", _animatorTape);
}

void BumperBuildingView::PlayAnimation(bool playTapeAnimation) {
  // Tested before the tape starts, since StartAnimation has no guard of its own and would start a
  // second timer.
  if (IsAnimating()) return;
  if (!playTapeAnimation) {
    StartAnimation(nullptr);
    return;
  }
  StartAnimator(_animatorTape.Get());
  engine::Ref<BumperBuildingView> self(this);
  StartAnimation([self] {
    if (BumperBuildingView* view = self.Get(); view != nullptr && view->_animatorTape) {
      view->_animatorTape->SetEnabled(false);
    }
  });
}

}  // namespace zor::buildings
