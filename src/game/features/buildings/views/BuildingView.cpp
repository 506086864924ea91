/*
 * Creates and drives a building's scene object. Create instantiates the template and calls Init,
 * which stores the callbacks and puts the view in its resting state: delete button and cooldown
 * bar hidden, collider off. Contacts then arrive through OnChildTriggerEnter and are passed on as
 * units, while the reaction and scale animations run on timers whose callbacks reach the view
 * through a Ref. Destroy stops those two timers before it removes the object.
 */
#include "game/features/buildings/views/BuildingView.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/ui/SliderUIView.h"
#include "game/features/buildings/views/BuildingViewSettings.h"
#include "game/features/units/UnitView.h"

namespace zor::buildings {

BuildingView& BuildingView::Create(engine::Transform& parent, const engine::TemplateRef& prefab,
                                   DeleteCallback onDeleteButtonClicked,
                                   UnitHitCallback onUnitHit) {
  engine::Scene& scene = parent.GetGameObject().GetScene();
  engine::GameObject& object = scene.Instantiate(prefab, &parent);
  auto* view = object.GetComponent<BuildingView>();
  if (view == nullptr) {
    // The instance is already in the scene here, so it is removed before the throw; otherwise a
    // failed call would leave it under the parent.
    scene.Destroy(object);
    throw std::runtime_error("template \"" + prefab.name + "\" has no BuildingView on its root");
  }
  view->Init(std::move(onDeleteButtonClicked), std::move(onUnitHit));
  return *view;
}

void BuildingView::Describe(engine::Fields& fields) {
  fields.Field("_animator", _animator);
  fields.Field("_animationDuration", _animationDuration);
  fields.Field("_collider", _collider);
  fields.Field("_tiers", _tiers);
  fields.Field("_deleteButton", _deleteButton);
  fields.Field("_deleteButtonObject", _deleteButtonObject);
  fields.Field("_cooldownSlider", _cooldownSlider);
  fields.Field("_cooldownSliderObject", _cooldownSliderObject);
}

void BuildingView::Init(DeleteCallback onDeleteButtonClicked, UnitHitCallback onUnitHit) {
  if (_deleteButton) _deleteButton->OnClick().Add(std::move(onDeleteButtonClicked));
  Setup(std::move(onUnitHit));
}

void BuildingView::Init(UnitHitCallback onUnitHit) { Setup(std::move(onUnitHit)); }

// Shared end of both Init overloads. The collider stays off until SetColliderEnabled(true), so a
// new view reports no contacts yet.
void BuildingView::Setup(UnitHitCallback onUnitHit) {
  _onUnitHit = std::move(onUnitHit);
  SetDeleteButtonActive(false);
  // Any value not above 0 hides the bar. The call is virtual, so EconomyBuildingView's override
  // also runs here and shows its coin.
  SetCooldownSliderValue(-1.0f);
  SetColliderEnabled(false);
}

void BuildingView::SetCooldownSliderValue(float value) {
  if (_cooldownSlider) _cooldownSlider->SetValue(value);
  if (_cooldownSliderObject) _cooldownSliderObject->SetActive(value > 0.0f);
}

void BuildingView::OnChildTriggerEnter(engine::GameObject& other) {
  const auto* unitView = other.GetComponent<units::UnitView>();
  // Objects that are not units, views without a unit, and contacts after the callback was cleared
  // are all dropped here.
  if (unitView == nullptr || !unitView->GetUnit() || !_onUnitHit) return;
  _onUnitHit(*unitView->GetUnit());
}

void BuildingView::UpdateTier(int tier) {
  for (std::size_t i = 0; i < _tiers.size(); ++i) {
    // Tiers count from 1 and the list from 0: tier 2 shows index 1 and hides the others, and tier
    // 0 hides them all.
    if (_tiers[i]) _tiers[i]->SetActive(tier == static_cast<int>(i) + 1);
  }
}

void BuildingView::AnimateScale() {
  // The timer's callbacks hold a Ref instead of `this`, so they do nothing once the view is gone.
  engine::Ref<BuildingView> self = Self();
  const float duration = _settings ? _settings->ScaleAnimationDuration() : 0.0f;
  _ongoingScaleAnimation = core::ZorCoroutineRunner::Run(
      this, duration,
      [self](float progress) {
        if (BuildingView* view = self.Get()) {
          view->GetTransform().SetLocalScale(
              glm::vec3(view->Settings()->ScaleAnimationCurve(progress)));
        }
      },
      [self] {
        if (BuildingView* view = self.Get()) {
          // Ends at exactly 1, whatever factor the curve's last key gives.
          view->GetTransform().SetLocalScale(glm::vec3(1.0f));
          view->_ongoingScaleAnimation = nullptr;
        }
      });
}

void BuildingView::PlayAnimation() {
  if (IsAnimating()) return;
  StartAnimation(nullptr);
}

void BuildingView::StartAnimator(engine::Animator* animator) {
  if (animator == nullptr) return;
  animator->Play("Animation", 0.0f);
  animator->SetEnabled(true);
}

// A non-null _ongoingAnimation is what IsAnimating reports, so callers test that first and the
// timer's end clears it.
void BuildingView::StartAnimation(std::function<void()> onEnd) {
  StartAnimator(_animator.Get());
  engine::Ref<BuildingView> self = Self();
  _ongoingAnimation = core::ZorCoroutineRunner::Run(this, _animationDuration, nullptr,
                                                    [self, onEnd = std::move(onEnd)] {
                                                      BuildingView* view = self.Get();
                                                      if (view == nullptr) return;
                                                      if (view->_animator)
                                                        view->_animator->SetEnabled(false);
                                                      // Runs before the pointer is cleared, so IsAnimating
                                                      // is still true inside onEnd and a PlayAnimation
                                                      // call from there is ignored.
                                                      if (onEnd) onEnd();
                                                      view->_ongoingAnimation = nullptr;
                                                    });
}

void BuildingView::HandleClicked() { SetDeleteButtonActive(true); }

void BuildingView::SetDeleteButtonActive(bool value) {
  if (_deleteButtonObject) _deleteButtonObject->SetActive(value);
}

void BuildingView::SetColliderEnabled(bool value) {
  if (_collider) _collider->SetEnabled(value);
}

void BuildingView::Destroy() {
  // Makes a repeated call harmless: the timers and the scene object are dealt with once.
  if (_destroyed) return;
  _destroyed = true;
  StopTimer(_ongoingAnimation);
  StopTimer(_ongoingScaleAnimation);
  _onUnitHit = nullptr;
  GetScene().Destroy(GetGameObject());
}

// Takes the pointer by reference so that the member itself becomes null and a stopped timer is not
// used again.
void BuildingView::StopTimer(core::ZorTimer*& timer) {
  if (timer != nullptr) timer->Stop(this);
  timer = nullptr;
}

}  // namespace zor::buildings
