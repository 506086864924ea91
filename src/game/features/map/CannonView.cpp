/*
 * Exposes the cannon's authored points and runs its firing animation on two independent timers:
 * one calls the shot, the other disables the animator. Only the shot's timer is kept in a field,
 * because only the shot can be cancelled.
 */
#include "game/features/map/CannonView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/core/ZorCoroutineRunner.h"

namespace zor::maps {

void CannonView::Describe(engine::Fields& fields) {
  fields.Field("_animator", _animator);
  fields.Field("_fireAnimationFireThreshold", _fireAnimationFireThreshold);
  fields.Field("_fireAnimationDuration", _fireAnimationDuration);
  fields.Field("_queueStart", _queueStart);
  fields.Field("_firePosition", _firePosition);
  fields.Field("_fireDirection", _fireDirection);
}

// The position getters and PlayAnimation dereference these references without a check, so an empty
// one has to be faulted here.
void CannonView::Validate(engine::Fields& faults) {
  if (!_animator) faults.Fault("_animator", "the cannon needs its animator");
  if (!_queueStart)
    faults.Fault("_queueStart", "the cannon needs the point where its queue starts");
  if (!_firePosition)
    faults.Fault("_firePosition", "the cannon needs the point where shot units appear");
  if (_fireAnimationFireThreshold < 0.0f)
    faults.Fault("_fireAnimationFireThreshold", "must be 0 or more");
  if (_fireAnimationDuration < 0.0f) faults.Fault("_fireAnimationDuration", "must be 0 or more");
}

glm::vec3 CannonView::QueueStartPosition() const { return _queueStart->GetTransform().Position(); }

glm::vec3 CannonView::FirePosition() const { return _firePosition->GetTransform().Position(); }

// Both delays count from this call. With a fire threshold of 0.25 and a duration of 1, the shot
// comes at 0.25 seconds and the animator is disabled at 1, not at 1.25.
void CannonView::PlayAnimation(std::function<void()> fire) {
  core::AnimatorHelper::SetActive(*_animator, true, "Fire");
  _fireTimer =
      core::ZorCoroutineRunner::Run(this, _fireAnimationFireThreshold, nullptr, std::move(fire));
  // The map may be gone when the animation's time is up.
  core::ZorCoroutineRunner::Run(this, _fireAnimationDuration, nullptr, [animator = _animator] {
    // The lambda holds its own copy of the reference instead of `this`, so it can test the
    // animator without reading the view.
    if (animator) animator->SetEnabled(false);
  });
}

void CannonView::StopFireTimer() {
  // The pointer is null until the first PlayAnimation and is not cleared afterwards; passing
  // `this` ties the stop to this view's use of the pooled timer.
  if (_fireTimer != nullptr) _fireTimer->Stop(this);
}

}  // namespace zor::maps
