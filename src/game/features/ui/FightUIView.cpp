/*
 * Routes match events to the widgets of the fight screen and switches its lower part between the
 * card offer and the fight panel. Create builds the view, gives the fighter panels their settings
 * and calls Init, which wires the buttons and hides the screen; Show with both users then reveals
 * it. From there the Handle methods push values in, and the view itself decides nothing about the
 * match. Nearly every widget is optional: a missing one is skipped and the rest still update. The
 * wave's end changes panels after a delay, the round's end at once.
 */
#include "game/features/ui/FightUIView.h"

#include <algorithm>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/helpers/KMBHelper.h"
#include "framework/helpers/TimeHelper.h"
#include "game/features/ui/BuildingCardUIView.h"
#include "game/features/ui/BumperCardUIView.h"
#include "game/features/ui/FightUIViewSettings.h"
#include "game/features/ui/FightUserUIView.h"
#include "game/features/ui/InstantiateView.h"
#include "game/features/ui/SurrenderUIView.h"
#include "game/features/ui/TransitionTextUIView.h"
#include "game/features/ui/UnitCardUIView.h"
#include "game/features/user/User.h"

namespace zor::ui {

FightUIView* FightUIView::Create(engine::Scene& scene,
                                 std::shared_ptr<FightUIViewSettings> settings,
                                 std::function<void()> onSurrenderButtonClicked,
                                 CardClicked onUnitCardClicked, CardClicked onCardClicked,
                                 std::function<void()> onRerollButtonClicked) {
  // Null settings end here because the template itself comes from them.
  if (settings == nullptr) return nullptr;
  auto* view = InstantiateView<FightUIView>(scene, settings->Prefab());
  if (view == nullptr) return nullptr;
  // The panels get their settings before Init and before any Show call can reach them.
  for (FightUserUIView* panel : {view->YouFightUserUIView(), view->EnemyFightUserUIView()}) {
    if (panel != nullptr) panel->SetSettings(settings->FightUserUIViewSettings());
  }
  view->Init(std::move(onSurrenderButtonClicked), std::move(onUnitCardClicked),
             std::move(onCardClicked), std::move(onRerollButtonClicked));
  return view;
}

void FightUIView::Describe(engine::Fields& f) {
  f.Field("_transitionTextUIView", _transitionTextUIView);
  f.Field("_youFightUserUIView", _youFightUserUIView);
  f.Field("_enemyFightUserUIView", _enemyFightUserUIView);
  f.Field("_surrenderButton", _surrenderButton);
  f.Field("_surrenderUIView", _surrenderUIView);
  f.Field("_roundText", _roundText);
  f.Field("_tokensText", _tokensText);
  f.Field("_tokensTextTransform", _tokensTextTransform);
  f.Field("_numberOfUnitsText", _numberOfUnitsText);
  f.Field("_timerText", _timerText);
  f.Field("_unitCardUIView", _unitCardUIView);
  f.Field("_bumperCardUIViews", _bumperCardUIViews);
  f.Field("_buildingCardUIView", _buildingCardUIView);
  f.Field("_rerollButton", _rerollButton);
  f.Field("_bottom", _bottom);
  f.Field("_fightBottom", _fightBottom);
}

void FightUIView::Init(std::function<void()> onSurrenderButtonClicked,
                       CardClicked onUnitCardClicked, CardClicked onCardClicked,
                       std::function<void()> onRerollButtonClicked) {
  if (_surrenderButton) {
    // The button only opens the surrender dialog. The real surrender callback goes to the dialog
    // below, so pressing the button does not give up the match by itself.
    _surrenderButton->OnClick().Add([this] {
      if (_surrenderUIView) _surrenderUIView->Show();
    });
  }
  if (_surrenderUIView) _surrenderUIView->Init(std::move(onSurrenderButtonClicked));
  if (_unitCardUIView) _unitCardUIView->Init(std::move(onUnitCardClicked));
  for (const auto& card : _bumperCardUIViews) {
    // Passed as a copy because every bumper card needs its own callback. Only the building card,
    // the last user, may take it by move; moving it earlier would leave the later cards without
    // one.
    if (card) card->Init(onCardClicked);
  }
  if (_buildingCardUIView) _buildingCardUIView->Init(std::move(onCardClicked));
  // An empty callback is not added, so the button simply has no handler from here.
  if (_rerollButton && onRerollButtonClicked)
    _rerollButton->OnClick().Add(std::move(onRerollButtonClicked));
  Hide();
}

glm::vec3 FightUIView::TokensTextPosition() const {
  // Without a counter object the result is the world origin, which callers cannot tell from a real
  // position there.
  engine::GameObject* counter = _tokensTextTransform.Get();
  return counter != nullptr ? counter->GetTransform().Position() : glm::vec3(0.0f);
}

void FightUIView::Show(const user::User& user, const user::User& opponent) {
  // Both panels are filled first, so the screen does not appear with the previous match's
  // fighters.
  if (_youFightUserUIView) _youFightUserUIView->Show(user);
  if (_enemyFightUserUIView) _enemyFightUserUIView->Show(opponent);
  Show();
}

void FightUIView::HandleTokensChanged(int balance) {
  if (_tokensText) _tokensText->SetText(core::KMBHelper::Create(balance, false));
  // Each balance change also rechecks the cards, so their dimming follows income as well as
  // spending.
  UpdateCardsCanAfford(balance);
}

void FightUIView::HandleNumberOfUnitsChanged(int count) {
  if (_numberOfUnitsText) _numberOfUnitsText->SetText(core::KMBHelper::Create(count, false));
}

void FightUIView::HandleWaveTimerChanged(float seconds) {
  if (_timerText) _timerText->SetText(core::TimeHelper::TimeToHHMMSS(seconds, true));
}

void FightUIView::HandleWaveEnded() {
  // The animations must start while the offer is still active, since a card in a hidden parent
  // skips them.
  if (_unitCardUIView) _unitCardUIView->PlayDisappearAnimation();
  for (const auto& card : _bumperCardUIViews) {
    if (card) card->PlayDisappearAnimation();
  }
  if (_buildingCardUIView) _buildingCardUIView->PlayDisappearAnimation();
  // Leaves with the cards: alone over the board it offers nothing.
  SetRerollShown(false);
  // The view may be destroyed during the wait, so the delayed step holds a reference it can test
  // instead of relying on a raw pointer.
  const engine::Ref<FightUIView> self(this);
  core::ZorCoroutineRunner::Run(this, kWaveEndPanelSwapDelay, {}, [self] {
    FightUIView* view = self.Get();
    if (view == nullptr) return;
    // Runs after kWaveEndPanelSwapDelay, one second, which leaves the cards time to finish
    // disappearing before their parent is switched off.
    if (view->_bottom) view->_bottom->SetActive(false);
    if (view->_fightBottom) view->_fightBottom->SetActive(true);
  });
}

void FightUIView::HandleRoundStarted(int round, int yourHearts, int enemyHearts) {
  if (_roundText) _roundText->SetText(std::to_string(round));
  ShowHearts(yourHearts, enemyHearts);
}

void FightUIView::SetRerollShown(bool value) {
  // Switches the button's whole object, so its children go with it.
  if (_rerollButton) _rerollButton->GetGameObject().SetActive(value);
}

void FightUIView::ShowHearts(int yourHearts, int enemyHearts) {
  // A side's victories are the hearts its adversary has lost.
  if (_youFightUserUIView) {
    _youFightUserUIView->SetHearts(yourHearts);
    // With 4 hearts left for you and 3 for the enemy, your counter shows 5 - 3 = 2 and the enemy's
    // 5 - 4 = 1. Both sides are assumed to start from kStartingHearts; another starting number
    // would shift the counters.
    _youFightUserUIView->SetVictoryCounterText(kStartingHearts - enemyHearts);
  }
  if (_enemyFightUserUIView) {
    _enemyFightUserUIView->SetHearts(enemyHearts);
    _enemyFightUserUIView->SetVictoryCounterText(kStartingHearts - yourHearts);
  }
}

void FightUIView::HandleRoundEnded(bool youWon, int round, int tokensPerRound) {
  if (_transitionTextUIView) _transitionTextUIView->Show(youWon, round, tokensPerRound);
  // Undoes what HandleWaveEnded hid, this time without a delay. The cards are not animated here;
  // UpdateUI does that when it puts a new offer on them.
  SetRerollShown(true);
  if (_bottom) _bottom->SetActive(true);
  if (_fightBottom) _fightBottom->SetActive(false);
}

void FightUIView::HandleYourHealthChanged(float value) {
  if (_youFightUserUIView) _youFightUserUIView->SetHealth(value);
}

void FightUIView::HandleYourDamageChanged(float value) {
  if (_youFightUserUIView) _youFightUserUIView->SetDamage(value);
}

void FightUIView::HandleEnemyHealthChanged(float value) {
  if (_enemyFightUserUIView) _enemyFightUserUIView->SetHealth(value);
}

void FightUIView::HandleEnemyDamageChanged(float value) {
  if (_enemyFightUserUIView) _enemyFightUserUIView->SetDamage(value);
}

void FightUIView::HandleFightStarted() {
  // A count of 0 brings the price back to the base price, and the setter rewrites the price text
  // as well.
  if (_unitCardUIView) _unitCardUIView->SetNumberOfUpgrades(0);
  if (_buildingCardUIView) _buildingCardUIView->SetNumberOfUpgrades(0);
}

void FightUIView::UpdateBuildingCard(const std::shared_ptr<buildings::BuildingModel>& model,
                                     bool canBeMerged) {
  if (_buildingCardUIView) _buildingCardUIView->UpdateUI(model, canBeMerged);
}

void FightUIView::UpdateBumperCards(
    const std::vector<std::shared_ptr<buildings::BuildingModel>>& models,
    const std::vector<bool>& canBeMerged) {
  // The shortest list sets the limit, so no index runs past an end. Three cards with two models
  // and three flags update two cards, and the third keeps its old contents.
  const std::size_t count =
      std::min({_bumperCardUIViews.size(), models.size(), canBeMerged.size()});
  for (std::size_t i = 0; i < count; ++i) {
    // An empty card slot is skipped, yet its model is still used up: the next card takes the next
    // index, not the skipped model.
    if (_bumperCardUIViews[i]) _bumperCardUIViews[i]->UpdateUI(models[i], canBeMerged[i]);
  }
}

// Each card is compared with its own current price, and a balance equal to the price counts as
// enough. This only changes the look; Checkout makes its own check when a card is pressed.
void FightUIView::UpdateCardsCanAfford(int balance) {
  if (_buildingCardUIView)
    _buildingCardUIView->SetCanAfford(balance >= _buildingCardUIView->Price());
  if (_unitCardUIView) _unitCardUIView->SetCanAfford(balance >= _unitCardUIView->Price());
}

bool FightUIView::AreAllBumpersBought() const {
  // A card counts as still on offer while it is active and enabled. Empty references count as
  // bought, so a missing card cannot keep the result false.
  return std::none_of(
      _bumperCardUIViews.begin(), _bumperCardUIViews.end(),
      [](const engine::Ref<BumperCardUIView>& card) { return card && card->IsActiveAndEnabled(); });
}

}  // namespace zor::ui
