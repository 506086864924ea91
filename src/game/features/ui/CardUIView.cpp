/*
 * Drives one offer card: its price, its contents, its affordability look and its animations. The
 * price is not stored but computed from the settings record and the purchase count, so a change to
 * either shows up in the next Price call. UpdateUI puts a building kind on the card, makes it
 * visible and then animates it. Presses travel from the button to the callback given to Init, with
 * the card itself as the argument. The settings record must be present before any price or
 * affordability call.
 */
#include "game/features/ui/CardUIView.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/animation/AnimatorHelper.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/ui/CardUIViewSettings.h"
#include "game/features/ui/ClickDownButtonUIView.h"

namespace zor::ui {

namespace {

// Hashed once at start-up, so switching the highlight needs no string lookup by name.
const int kCanBeMerged = engine::Animator::StringToHash("CanBeMerged");

}  // namespace

void CardUIView::Describe(engine::Fields& f) {
  f.Field("_animator", _animator);
  f.Field("_settings", _settings);
  f.Field("_button", _button);
  f.Field("_nameText", _nameText);
  f.Field("_priceText", _priceText);
  f.Field("_iconImage", _iconImage);
  f.Field("_circleEffectTransform", _circleEffectTransform);
  f.Field("_canvasGroup", _canvasGroup);
}

// The name, icon and circle references are not required: the code that uses them skips them when
// they are empty. The settings are required because Price and SetCanAfford read them unchecked.
void CardUIView::Validate(engine::Fields& f) {
  if (!_settings) f.Fault("_settings", "must name a CardUIViewSettings record");
  if (!_button) f.Fault("_button", "must point to the card's ClickDownButtonUIView");
  if (!_animator) f.Fault("_animator", "must point to the card's Animator");
  if (!_canvasGroup) f.Fault("_canvasGroup", "must point to the card's CanvasGroup");
  if (!_priceText) f.Fault("_priceText", "must point to the price Text");
}

void CardUIView::Init(Clicked onClicked) {
  if (!_button || !onClicked) return;
  // The callback is moved into the handler, which also holds this card's raw pointer, so the card
  // must outlive any press the button reports.
  _button->OnClick() += [this, onClicked = std::move(onClicked)] { onClicked(*this); };
}

void CardUIView::SetNumberOfUpgrades(int numberOfUpgrades) {
  _numberOfUpgrades = numberOfUpgrades;
  if (_priceText) _priceText->SetText(std::to_string(Price()));
}

int CardUIView::Price() const {
  // Linear growth: with a base of 10 and a step of 5, three purchases give 10 + 3 * 5 = 25.
  return _settings->BasePrice() + _numberOfUpgrades * _settings->PriceIncreasePerUpgrade();
}

void CardUIView::UpdateUI(const std::shared_ptr<buildings::BuildingModel>& buildingModel,
                          bool canBeMerged) {
  _buildingModel = buildingModel;
  // A null model is stored too, but the name and picture stay as they were.
  if (_buildingModel != nullptr) {
    if (_nameText) _nameText->SetText(_buildingModel->Name());
    if (_iconImage) _iconImage->SetSprite(_buildingModel->Icon());
  }
  // Must come before PlayIfVisible, which skips a card that is still inactive.
  Show();
  SetCanBeMergedAnimation(canBeMerged);
  PlayIfVisible(kAppearsState);
}

void CardUIView::SetCanBeMergedAnimation(bool value) {
  if (_animator) _animator->SetBool(kCanBeMerged, value);
  // Turning the flag off could leave the circle at whatever angle it had reached, so it is set
  // back to no rotation. The quaternion takes w first, which makes (1, 0, 0, 0) the identity.
  if (!value && _circleEffectTransform)
    _circleEffectTransform->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void CardUIView::TriggerSelectedAnimation() { PlayIfVisible(kSelectedState); }

void CardUIView::PlayDisappearAnimation() { PlayIfVisible(kDisappearsState); }

void CardUIView::SetCanAfford(bool value) {
  // Fades the whole card and recolours the price separately, so either part works without the
  // other.
  if (_canvasGroup) {
    _canvasGroup->SetAlpha(value ? _settings->CanAffordCanvasGroupAlpha()
                                 : _settings->CantAffordCanvasGroupAlpha());
  }
  if (_priceText)
    _priceText->SetColor(value ? _settings->CanAffordTextColor()
                               : _settings->CantAffordTextColor());
}

void CardUIView::PlayIfVisible(const char* state) {
  // Checks the whole hierarchy, not just the card, since a hidden parent hides the card as well.
  if (_animator && GetGameObject().ActiveInHierarchy())
    core::AnimatorHelper::SetActive(*_animator, true, state);
}

}  // namespace zor::ui
