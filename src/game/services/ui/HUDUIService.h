#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/scene/Ref.h"
#include "game/services/ui/IHUDUIService.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine
namespace zor::audio {
class IAudioService;
}
namespace zor::buildings {
class Building;
class IBuildingService;
class UnitSpawnerView;
}  // namespace zor::buildings
namespace zor::currency {
class ICurrencyService;
}
namespace zor::input {
class IInputService;
}
namespace zor::level {
class ILevelService;
}
namespace zor::maps {
class IMapService;
}
namespace zor::units {
class IUnitService;
class Unit;
}  // namespace zor::units
namespace zor::user {
class IUserService;
}

namespace zor::ui {

class AddedUnitTextUIView;
class AddedUnitTextUIViewSettings;
class BuildingTooltips;
class CantAffordEffectUIView;
class CantAffordEffectUIViewSettings;
class ClassChangeUIView;
class ClassChangeUIViewSettings;
class DamageAddedUIView;
class DamageAddedUIViewSettings;
class EconomyBuildingTokensAddedEffectUIView;
class EconomyBuildingTokensAddedEffectUIViewSettings;
class HealthAddedUIView;
class HealthAddedUIViewSettings;
template <class Derived, class TSettings>
class UIEffectPool;
class CardUIView;
class Checkout;
class DefeatUIView;
class FirstMatchHints;
class FightUIView;
class HUDUIServiceSettings;
class HUDUIView;
class MatchmakingUIView;
class VictoryUIView;

// The screen director. Makes every screen and the floating-text pools when injected, turns the
// other services' events into what the player sees, and carries the player's taps back: the
// start button begins a match, the offer cards buy buildings, bumpers and units, the re-roll
// button draws a new offer, the surrender dialog gives the match up. Beyond the offer rules it
// only awards the trophies at the end of a match.
class HUDUIService : public IHUDUIService {
 public:
  // Screens and effects are made in `scene`, which outlives the service.
  explicit HUDUIService(engine::Scene& scene);
  ~HUDUIService() override;
  void DeclareInjections(core::Injections& injections) override;
  void HandleDependenciesInjected() override;
  void HandleGameLoaded() override;

  void OpenMainMenu();
  void HandleStartFightButtonClicked();
  // The matchmaking screen is done: the match starts and its first offer is rolled.
  void HandleOpponentShown();
  void OpenLeaderboard();
  void HandleSurrenderButtonClicked();

  // The offer.
  void HandleCardClicked(CardUIView& card);
  void HandleUnitCardClicked(CardUIView& card);
  void HandleRerollButtonClicked();
  void RollBuildingCard();
  void RollBumperCards();

  [[nodiscard]] HUDUIView* GetHUDUIView() const { return _hudUIView.Get(); }
  [[nodiscard]] ui::FightUIView* GetFightUIView() const { return _fightUIView.Get(); }
  [[nodiscard]] ui::MatchmakingUIView* GetMatchmakingUIView() const {
    return _matchmakingUIView.Get();
  }
  [[nodiscard]] ui::VictoryUIView* GetVictoryUIView() const { return _victoryUIView.Get(); }
  [[nodiscard]] ui::DefeatUIView* GetDefeatUIView() const { return _defeatUIView.Get(); }
  // The card whose building follows the pointer or was last placed from a card; null if none.
  [[nodiscard]] CardUIView* RememberedCard() const;
  // Null without a hint template or a board.
  [[nodiscard]] const FirstMatchHints* GetFirstMatchHints() const { return _firstMatchHints.get(); }
  // Null without a tooltip template or the input service.
  [[nodiscard]] const BuildingTooltips* GetBuildingTooltips() const {
    return _buildingTooltips.get();
  }

 private:
  // The menu's sound switches act on the audio service.
  void BindAudioSettings() const;
  // The fight panel's balance bar reads the unit service's units.
  void BindFightBalance() const;
  void SubscribeToEvents();
  void CreateEffectPools();

  void HandleTokensChanged(int balance);
  void HandleBuildingBuilt(const std::shared_ptr<buildings::Building>& building);
  void HandleBuildingMerged(const std::shared_ptr<buildings::Building>& building, bool wasBuilt);
  void HandleUnitSpawnerHit(buildings::UnitSpawnerView& unitSpawnerView);
  void HandleEconomyBuildingTokensAdded(const std::shared_ptr<buildings::Building>& building,
                                        int tokens);
  void HandleUnitSpawned();
  void HandleUnitClassChanged(const units::Unit& unit);
  void HandleUnitHealthAdded(const units::Unit& unit, float amount);
  void HandleUnitDamageAdded(const units::Unit& unit, float amount);
  void HandleWaveTimerChanged(float seconds);
  void HandleWaveEnded();
  void HandleRoundStarted();
  void HandleRoundEnded(bool youWon);
  void HandleFightStarted();
  void HandleFightEnded(bool youWon);
  // The enemy health and damage displays from the unit service's enemy totals.
  void ShowEnemyTotals();

  // A can't-afford mark over the card.
  void ShowCantAfford(const CardUIView& card) const;
  // Keeps a floating text over the world point it was made for while the camera glides.
  template <class View>
  void AnchorToWorld(View* view, const glm::vec3& world) const;
  // The world point on screen, one screen unit higher.
  [[nodiscard]] glm::vec3 RaisedScreenPosition(const glm::vec3& world) const;

  engine::Scene& _scene;
  engine::Camera* _mainCamera = nullptr;
  user::IUserService* _userService = nullptr;
  currency::ICurrencyService* _currencyService = nullptr;
  buildings::IBuildingService* _buildingService = nullptr;
  units::IUnitService* _unitService = nullptr;
  level::ILevelService* _levelService = nullptr;
  maps::IMapService* _mapService = nullptr;
  input::IInputService* _inputService = nullptr;
  audio::IAudioService* _audioService = nullptr;
  HUDUIServiceSettings* _settings = nullptr;

  engine::Ref<HUDUIView> _hudUIView;
  engine::Ref<ui::FightUIView> _fightUIView;
  engine::Ref<ui::MatchmakingUIView> _matchmakingUIView;
  engine::Ref<ui::VictoryUIView> _victoryUIView;
  engine::Ref<ui::DefeatUIView> _defeatUIView;
  engine::Ref<engine::GameObject> _uiEffectsParent;
  engine::Ref<UIEffectPool<AddedUnitTextUIView, AddedUnitTextUIViewSettings>> _addedUnitTexts;
  engine::Ref<UIEffectPool<CantAffordEffectUIView, CantAffordEffectUIViewSettings>>
      _cantAffordMarks;
  engine::Ref<UIEffectPool<ClassChangeUIView, ClassChangeUIViewSettings>> _classChangeTexts;
  engine::Ref<UIEffectPool<EconomyBuildingTokensAddedEffectUIView,
                           EconomyBuildingTokensAddedEffectUIViewSettings>>
      _tokensAddedTexts;
  engine::Ref<UIEffectPool<HealthAddedUIView, HealthAddedUIViewSettings>> _healthAddedTexts;
  engine::Ref<UIEffectPool<DamageAddedUIView, DamageAddedUIViewSettings>> _damageAddedTexts;
  // Pays for every card and merge; it holds the remembered card.
  std::unique_ptr<Checkout> _checkout;
  // From a round's start to its wave's end: the only time token texts show.
  bool _isWaveOn = false;
  std::unique_ptr<FirstMatchHints> _firstMatchHints;
  std::unique_ptr<BuildingTooltips> _buildingTooltips;
};

}  // namespace zor::ui
