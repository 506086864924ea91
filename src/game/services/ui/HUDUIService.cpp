/*
 * Shows and hides the screens of a match, answers the other services' events and turns taps into
 * purchases. The main path runs from the menu through the matchmaking screen and
 * HandleOpponentShown to the fight panel, then a result screen and OpenMainMenu again.
 * HandleDependenciesInjected must come before any tap or event, since it makes the checkout,
 * screens and pools the handlers share. A tapped building or bumper card is remembered in the
 * checkout, and payment follows when the building service reports a build or merge.
 */
#include "game/services/ui/HUDUIService.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/Injections.h"
#include "game/features/buildings/IBuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/views/UnitSpawnerView.h"
#include "game/features/currency/ICurrencyService.h"
#include "game/features/input/IInputService.h"
#include "game/features/map/IMapService.h"
#include "game/features/ui/AudioSettingsUIView.h"
#include "game/features/ui/BumperCardUIView.h"
#include "game/features/ui/CardUIView.h"
#include "game/features/ui/Checkout.h"
#include "game/features/ui/DefeatUIView.h"
#include "game/features/ui/FightBalanceUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/ui/InstantiateView.h"
#include "game/features/ui/MatchmakingUIView.h"
#include "game/features/ui/VictoryUIView.h"
#include "game/features/ui/effects/AddedUnitTextUIView.h"
#include "game/features/ui/effects/CantAffordEffectUIView.h"
#include "game/features/ui/effects/ClassChangeUIView.h"
#include "game/features/ui/effects/DamageAddedUIView.h"
#include "game/features/ui/effects/DamageTakenTextUIView.h"
#include "game/features/ui/effects/EconomyBuildingTokensAddedEffectUIView.h"
#include "game/features/ui/effects/HealthAddedUIView.h"
#include "game/features/ui/hints/FirstMatchHints.h"
#include "game/features/ui/hints/HintUIView.h"
#include "game/features/ui/leaderboard/LeaderboardUIView.h"
#include "game/features/ui/tooltips/BuildingTooltips.h"
#include "game/features/ui/tooltips/TooltipUIView.h"
#include "game/features/units/IUnitService.h"
#include "game/features/units/Unit.h"
#include "game/features/user/IUserService.h"
#include "game/features/user/User.h"
#include "game/services/audio/IAudioService.h"
#include "game/services/level/ILevelService.h"
#include "game/services/ui/HUDUIServiceSettings.h"

namespace zor::ui {

HUDUIService::HUDUIService(engine::Scene& scene) : _scene(scene) {}
// Defined here because the header only forward-declares Checkout, FirstMatchHints and
// BuildingTooltips, and their unique_ptr members need the complete types to be destroyed.
HUDUIService::~HUDUIService() = default;

// _mapService and _inputService are tested for null before use; the other pointers are
// dereferenced or handed on untested, so they must be set.
void HUDUIService::DeclareInjections(core::Injections& injections) {
  injections.Field("_mainCamera", _mainCamera);
  injections.Field("_userService", _userService);
  injections.Field("_currencyService", _currencyService);
  injections.Field("_buildingService", _buildingService);
  injections.Field("_unitService", _unitService);
  injections.Field("_levelService", _levelService);
  injections.Field("_mapService", _mapService);
  injections.Field("_inputService", _inputService);
  injections.Field("_audioService", _audioService);
  injections.Field("_settings", _settings);
}

// The checkout comes first, as the card callbacks go through it. Each Bind call follows the
// creation of the view it searches. The subscriptions are made before the effect pools, so no
// event may be raised until this method returns: several handlers use a pool without a null test.
void HUDUIService::HandleDependenciesInjected() {
  _checkout = std::make_unique<Checkout>(*_currencyService);
  _hudUIView = HUDUIView::Create(
      _scene, _settings->HUDUIViewSettings(), [this] { HandleStartFightButtonClicked(); },
      [this] { OpenLeaderboard(); });
  BindAudioSettings();
  _fightUIView = FightUIView::Create(
      _scene, _settings->FightUIViewSettings(), [this] { HandleSurrenderButtonClicked(); },
      [this](CardUIView& card) { HandleUnitCardClicked(card); },
      [this](CardUIView& card) { HandleCardClicked(card); },
      [this] { HandleRerollButtonClicked(); });
  BindFightBalance();
  _matchmakingUIView = MatchmakingUIView::Create(_scene, _settings->MatchmakingUIViewSettings(),
                                                 [this] { HandleOpponentShown(); });
  // Closing either result screen leads back to the menu, where the fight panel is hidden.
  _victoryUIView =
      VictoryUIView::Create(_scene, _settings->VictoryUIViewPrefab(), [this] { OpenMainMenu(); });
  _defeatUIView =
      DefeatUIView::Create(_scene, _settings->DefeatUIViewPrefab(), [this] { OpenMainMenu(); });
  SubscribeToEvents();
  CreateEffectPools();
  if (_mapService != nullptr) {
    // Without a hint view no hints object is made, and the later calls to _firstMatchHints are
    // skipped.
    if (auto* hint = InstantiateView<HintUIView>(_scene, _settings->HintUIViewPrefab())) {
      _firstMatchHints = std::make_unique<FirstMatchHints>(
          hint, _fightUIView.Get(), *_buildingService, *_mapService, *_unitService, _mainCamera);
    }
  }
  // Nothing else in this class drives the tooltips; the member just keeps them alive beside the
  // services they were given.
  if (_inputService != nullptr) {
    if (auto* tooltip = InstantiateView<TooltipUIView>(_scene, _settings->TooltipUIViewPrefab())) {
      _buildingTooltips =
          std::make_unique<BuildingTooltips>(tooltip, *_inputService, *_buildingService);
    }
  }
}

void HUDUIService::BindAudioSettings() const {
  if (!_hudUIView) return;
  std::vector<AudioSettingsUIView*> panels;
  _hudUIView->GetGameObject().GetComponentsInChildren(panels, true);
  // The menu may hold several sound panels, and each is bound to the same audio service.
  for (AudioSettingsUIView* panel : panels) panel->Bind(_audioService);
}

void HUDUIService::BindFightBalance() const {
  if (!_fightUIView) return;
  if (auto* balance =
          _fightUIView->GetGameObject().GetComponentInChildren<FightBalanceUIView>(true)) {
    balance->Bind(_unitService->UnitsParent());
  }
}

// Services are injected in the installer's order, so the currency, building, level, camera and
// audio services have already subscribed: on a shared event their handlers run before these.
void HUDUIService::SubscribeToEvents() {
  // The handlers capture this and are not removed here, so the service must still exist whenever
  // one of these events is raised.
  _currencyService->OnTokensChanged() += [this](int balance) { HandleTokensChanged(balance); };
  _buildingService->OnBuilt() +=
      [this](const std::shared_ptr<buildings::Building>& b) { HandleBuildingBuilt(b); };
  _buildingService->OnMerged() += [this](const std::shared_ptr<buildings::Building>& b,
                                         bool wasBuilt) { HandleBuildingMerged(b, wasBuilt); };
  _buildingService->OnUnitSpawnerHit() +=
      [this](buildings::UnitSpawnerView& view) { HandleUnitSpawnerHit(view); };
  _buildingService->OnEconomyBuildingTokensAdded() +=
      [this](const std::shared_ptr<buildings::Building>& b, int tokens) {
        HandleEconomyBuildingTokensAdded(b, tokens);
      };
  // The spawned unit is dropped because the handler reads the count and totals afresh from the
  // unit service.
  _unitService->OnUnitSpawned() +=
      [this](const std::shared_ptr<units::Unit>&) { HandleUnitSpawned(); };
  _unitService->OnUnitClassChanged() +=
      [this](const std::shared_ptr<units::Unit>& u) { HandleUnitClassChanged(*u); };
  _unitService->OnUnitHealthAdded() += [this](const std::shared_ptr<units::Unit>& u, float amount) {
    HandleUnitHealthAdded(*u, amount);
  };
  _unitService->OnUnitDamageAdded() += [this](const std::shared_ptr<units::Unit>& u, float amount) {
    HandleUnitDamageAdded(*u, amount);
  };
  _unitService->OnWaveTimerChanged() += [this](float seconds) { HandleWaveTimerChanged(seconds); };
  _unitService->OnWaveEnded() += [this] { HandleWaveEnded(); };
  _unitService->OnRoundStarted() += [this] { HandleRoundStarted(); };
  _unitService->OnRoundEnded() += [this](bool youWon) { HandleRoundEnded(youWon); };
  _unitService->OnFightStarted() += [this] { HandleFightStarted(); };
  _unitService->OnFightEnded() += [this](bool youWon) { HandleFightEnded(youWon); };
  // The shop's counters.
  _currencyService->OnGoldChanged() += [this](double gold) {
    if (_hudUIView) _hudUIView->SetGold(gold);
  };
  _currencyService->OnDiamondsChanged() += [this](double diamonds) {
    if (_hudUIView) _hudUIView->SetDiamonds(diamonds);
  };
}

// The pools share one parent object in the scene. Each member keeps the address of the pool that
// MakeUnder returned, and the handlers draw their floating texts from it.
void HUDUIService::CreateEffectPools() {
  engine::GameObject& parent = _scene.CreateObject("UIEffects");
  _uiEffectsParent = &parent;
  engine::Transform& holder = parent.GetTransform();
  _addedUnitTexts =
      &AddedUnitTextUIView::Pool::MakeUnder(holder, _settings->AddedUnitTextUIViewSettings());
  _cantAffordMarks =
      &CantAffordEffectUIView::Pool::MakeUnder(holder, _settings->CantAffordEffectUIViewSettings());
  _classChangeTexts =
      &ClassChangeUIView::Pool::MakeUnder(holder, _settings->ClassChangeUIViewSettings());
  // Authored and made, though nothing in the game shows a damage-taken text.
  DamageTakenTextUIView::Pool::MakeUnder(holder, _settings->DamageTakenTextUIViewSettings());
  _tokensAddedTexts = &EconomyBuildingTokensAddedEffectUIView::Pool::MakeUnder(
      holder, _settings->EconomyBuildingTokensAddedEffectUIViewSettings());
  _healthAddedTexts =
      &HealthAddedUIView::Pool::MakeUnder(holder, _settings->HealthAddedUIViewSettings());
  _damageAddedTexts =
      &DamageAddedUIView::Pool::MakeUnder(holder, _settings->DamageAddedUIViewSettings());
}

// The enemy displays are filled once at load, before any match has refreshed them.
void HUDUIService::HandleGameLoaded() {
  OpenMainMenu();
  ShowEnemyTotals();
}

void HUDUIService::ShowEnemyTotals() {
  if (_fightUIView == nullptr) return;
  _fightUIView->HandleEnemyHealthChanged(_unitService->EnemyUnitsTotalHealth());
  _fightUIView->HandleEnemyDamageChanged(_unitService->EnemyUnitsTotalDamage());
}

// Serves both the first opening and the return from a result screen, so the fight panel is hidden
// first. The user is read again each time, which lets the menu pick up trophies added by the last
// match.
void HUDUIService::OpenMainMenu() {
  if (_fightUIView) _fightUIView->Hide();
  if (_hudUIView) {
    if (const std::shared_ptr<user::User> player = _userService->GetUser())
      _hudUIView->ShowUser(*player);
    _hudUIView->Show();
    _hudUIView->OpenArena();
  }
}

void HUDUIService::HandleStartFightButtonClicked() {
  if (_hudUIView) _hudUIView->Hide();
  // The opponent must be generated before the matchmaking screen is given it. The match itself
  // waits for HandleOpponentShown.
  _userService->GenerateNewOpponent();
  if (_matchmakingUIView)
    _matchmakingUIView->Show(_userService->GetUser(), _userService->Opponent());
}

// The order matters: the level service picks its level on fight start, and RollBumperCards then
// asks for that level's bumpers. The hints come last, when the panel is shown with its cards
// filled.
void HUDUIService::HandleOpponentShown() {
  _unitService->StartFight();
  RollBuildingCard();
  RollBumperCards();
  if (_fightUIView) _fightUIView->Show(*_userService->GetUser(), *_userService->Opponent());
  if (_firstMatchHints) _firstMatchHints->HandleMatchShown();
}

void HUDUIService::OpenLeaderboard() {
  if (_hudUIView == nullptr) return;
  if (ui::LeaderboardUIView* leaderboard = _hudUIView->LeaderboardUIView()) {
    leaderboard->Show(_userService->SortedUsers(), _userService->GetUser());
  }
}

// No screen changes here; the result screen is shown from HandleFightEnded.
void HUDUIService::HandleSurrenderButtonClicked() { _unitService->Surrender(); }

CardUIView* HUDUIService::RememberedCard() const { return _checkout->RememberedCard(); }

// Remembering a card takes no payment. The building follows the pointer first, and
// HandleBuildingBuilt or HandleBuildingMerged pays once it is placed. If the checkout refuses the
// card, no building is spawned and the card gets a can't-afford mark.
void HUDUIService::HandleCardClicked(CardUIView& card) {
  if (!_checkout->Remember(card)) {
    ShowCantAfford(card);
    return;
  }
  _buildingService->SpawnMouseBuilding(card.BuildingModel());
  card.TriggerSelectedAnimation();
}

// A unit needs no placing, so it is paid for at once and spawned only if the payment went through.
void HUDUIService::HandleUnitCardClicked(CardUIView& card) {
  if (!_checkout->BuyNow(card)) {
    ShowCantAfford(card);
    return;
  }
  _unitService->SpawnUnit();
}

void HUDUIService::HandleRerollButtonClicked() {
  RollBumperCards();
  RollBuildingCard();
}

// The merge flag is worked out for the model just rolled. Affordability is refreshed after the
// card changes, because a new card can cost something else while the balance stays the same and
// raises no token event.
void HUDUIService::RollBuildingCard() {
  if (_fightUIView == nullptr) return;
  const std::shared_ptr<buildings::BuildingModel> model = _buildingService->RollBuildingModel();
  _fightUIView->UpdateBuildingCard(model, _buildingService->CanBeMerged(model));
  _fightUIView->UpdateCardsCanAfford(_currencyService->Tokens());
  if (_firstMatchHints) _firstMatchHints->HandleOfferChanged();
}

void HUDUIService::RollBumperCards() {
  // Returning before RollLevelBumpers matters: that call uses up the level's one-time first offer,
  // which would be lost without a panel to show it.
  if (_fightUIView == nullptr) return;
  std::vector<std::shared_ptr<buildings::BuildingModel>> models =
      _levelService->RollLevelBumpers().value_or(
          std::vector<std::shared_ptr<buildings::BuildingModel>>{});
  // The level service gives nothing after its first offer, so the empty list stands for "draw
  // random bumpers".
  if (models.empty()) models = _buildingService->RollBumperModels();
  // Runs parallel to models: the flag at index i belongs to the bumper at index i, so three
  // bumpers give three flags in the same order.
  std::vector<bool> canBeMerged;
  canBeMerged.reserve(models.size());
  for (const auto& model : models) canBeMerged.push_back(_buildingService->CanBeMerged(model));
  _fightUIView->UpdateBumperCards(models, canBeMerged);
  _fightUIView->UpdateCardsCanAfford(_currencyService->Tokens());
  if (_firstMatchHints) _firstMatchHints->HandleOfferChanged();
}

void HUDUIService::HandleTokensChanged(int balance) {
  if (_fightUIView) _fightUIView->HandleTokensChanged(balance);
}

void HUDUIService::HandleBuildingBuilt(const std::shared_ptr<buildings::Building>& /*building*/) {
  // Preset buildings of a new board find no card here: it is forgotten at every match end.
  CardUIView* card = _checkout->PayForPlaced();
  // Null means the building did not come from a remembered card, so the offer stays as it is.
  if (card == nullptr) return;
  // A bought bumper leaves its place empty until the bumpers are rolled again, while the single
  // building card is replaced at once.
  if (dynamic_cast<BumperCardUIView*>(card) != nullptr) {
    card->Hide();
  } else {
    RollBuildingCard();
  }
}

void HUDUIService::HandleBuildingMerged(const std::shared_ptr<buildings::Building>& building,
                                        bool wasBuilt) {
  // Paid before the offer changes, so a new card sees the balance after the merge.
  _checkout->PayForMerge(*building);
  // Moving a placed building onto its twin buys no card.
  if (wasBuilt) return;
  // The model is tested before the type is read. A merge of this type draws a new building card;
  // for other types the remembered card, if there is one, is hidden.
  if (building->Model() != nullptr &&
      building->Type() == buildings::BuildingType::ADVANCED_UNIT_CLASS) {
    RollBuildingCard();
  } else if (CardUIView* card = _checkout->RememberedCard()) {
    card->Hide();
  }
}

// The position is read once, so the text's starting point and its anchor agree.
void HUDUIService::HandleUnitSpawnerHit(buildings::UnitSpawnerView& unitSpawnerView) {
  const glm::vec3 spawner = unitSpawnerView.GetTransform().Position();
  AnchorToWorld(_addedUnitTexts->Create(RaisedScreenPosition(spawner)), spawner);
}

void HUDUIService::HandleEconomyBuildingTokensAdded(
    const std::shared_ptr<buildings::Building>& building, int tokens) {
  // The texts fly to the token counter on the fight panel, so they need the panel as well as a
  // running wave.
  if (_fightUIView == nullptr || !_isWaveOn) return;
  _tokensAddedTexts->Create(RaisedScreenPosition(building->Position()),
                            _fightUIView->TokensTextPosition(), tokens);
}

// A spawn changes your side alone, so the enemy displays are left as they are.
void HUDUIService::HandleUnitSpawned() {
  if (_fightUIView == nullptr) return;
  _fightUIView->HandleNumberOfUnitsChanged(_unitService->NumberOfUnits());
  _fightUIView->HandleYourHealthChanged(_unitService->YourUnitsTotalHealth());
  _fightUIView->HandleYourDamageChanged(_unitService->YourUnitsTotalDamage());
}

// The text starts at the raised screen point but is anchored to the unit's unraised world
// position, as in the health and damage handlers below.
void HUDUIService::HandleUnitClassChanged(const units::Unit& unit) {
  AnchorToWorld(_classChangeTexts->Create(RaisedScreenPosition(unit.Position()), unit.Name()),
                unit.Position());
}

void HUDUIService::HandleUnitHealthAdded(const units::Unit& unit, float amount) {
  AnchorToWorld(_healthAddedTexts->Create(RaisedScreenPosition(unit.Position()), amount),
                unit.Position());
  // The floating text carries one unit's gain; the panel gets the new total of your units.
  if (_fightUIView) _fightUIView->HandleYourHealthChanged(_unitService->YourUnitsTotalHealth());
}

void HUDUIService::HandleUnitDamageAdded(const units::Unit& unit, float amount) {
  AnchorToWorld(_damageAddedTexts->Create(RaisedScreenPosition(unit.Position()), amount),
                unit.Position());
  if (_fightUIView) _fightUIView->HandleYourDamageChanged(_unitService->YourUnitsTotalDamage());
}

void HUDUIService::HandleWaveTimerChanged(float seconds) {
  if (_fightUIView) _fightUIView->HandleWaveTimerChanged(seconds);
}

void HUDUIService::HandleWaveEnded() {
  // Token texts fly from the board to the counter, not over a world point: they end with the
  // wave, and mines the army walks out over show none until the next one.
  _isWaveOn = false;
  _tokensAddedTexts->EndAll();
  if (_fightUIView == nullptr) return;
  _fightUIView->HandleWaveEnded();
  // The enemy totals are read again here, at the wave's end, and keep showing until the next
  // refresh.
  ShowEnemyTotals();
}

void HUDUIService::HandleRoundStarted() {
  // Set before the panel test, so the flag follows the wave even when there is no fight panel.
  _isWaveOn = true;
  if (_fightUIView) {
    _fightUIView->HandleRoundStarted(_unitService->CurrentRound(), _unitService->YourHearts(),
                                     _unitService->EnemyHearts());
  }
}

void HUDUIService::HandleRoundEnded(bool youWon) {
  if (_fightUIView == nullptr) return;
  // The heart just lost shows with the banner, and the last one before the result screen.
  _fightUIView->ShowHearts(_unitService->YourHearts(), _unitService->EnemyHearts());
  _fightUIView->HandleRoundEnded(youWon, _unitService->CurrentRound(),
                                 _currencyService->TokensPerRound());
  // Bumper cards refill between rounds only when the panel reports them all bought; otherwise the
  // remaining ones stay on offer.
  if (_fightUIView->AreAllBumpersBought()) RollBumperCards();
}

void HUDUIService::HandleFightStarted() {
  if (_fightUIView) _fightUIView->HandleFightStarted();
  // The last match's enemy was another opponent: its totals (none yet) until this wave ends.
  ShowEnemyTotals();
}

void HUDUIService::HandleFightEnded(bool youWon) {
  // Clears the card before the next match, so a building still unplaced at the end is not charged
  // to it later.
  _checkout->Forget();
  // The same figure goes to the result screen and to the user service, so what is shown matches
  // what is added.
  const int trophies =
      youWon ? _userService->TrophiesPerVictory() : _userService->TrophiesPerDefeat();
  if (youWon) {
    if (_victoryUIView) _victoryUIView->Show(trophies);
  } else if (_defeatUIView) {
    _defeatUIView->Show(trophies);
  }
  _userService->AddTrophies(trophies);
}

// A card is already on the screen, so its position is used directly: no conversion from the world
// and no anchor to follow the camera.
void HUDUIService::ShowCantAfford(const CardUIView& card) const {
  _cantAffordMarks->Create(card.GetTransform().Position());
}

// The template can live in this source file because its uses are here too; a call from another
// file would not link. A null view is skipped, so callers pass on what Create returns without
// testing it.
template <class View>
void HUDUIService::AnchorToWorld(View* view, const glm::vec3& world) const {
  if (view != nullptr) view->AnchorTo(*_mainCamera, world);
}

// A world point that lands at screen (300, 500) gives (300, 501), with the depth unchanged. The
// offset is added after the projection, so it does not vary with the camera's distance or size.
glm::vec3 HUDUIService::RaisedScreenPosition(const glm::vec3& world) const {
  return _mainCamera->WorldToScreenPoint(world) + glm::vec3(0.0f, 1.0f, 0.0f);
}

}  // namespace zor::ui
