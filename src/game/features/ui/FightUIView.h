#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace zor::buildings {
class BuildingModel;
}
namespace zor::user {
class User;
}

namespace zor::ui {

class BuildingCardUIView;
class BumperCardUIView;
class CardUIView;
class FightUIViewSettings;
class FightUserUIView;
class SurrenderUIView;
class TransitionTextUIView;
class UnitCardUIView;

// The screen of a whole match: both fighters' panels, round, timer, token and unit counters,
// the offer of cards during the wave and the fight panel during the fight, the surrender
// dialog and the round banner. Made once by the HUD service, hidden until a match starts;
// every value reaches it through the HUD's calls.
class FightUIView : public core::View {
 public:
  using CardClicked = std::function<void(CardUIView& card)>;

  static constexpr int kStartingHearts = 5;
  // How long the cards take to leave before the fight panel replaces the offer.
  static constexpr float kWaveEndPanelSwapDelay = 1.0f;

  // Instantiates the template in the scene, hands both panels their settings and
  // binds the buttons; the screen starts hidden. Null when the template has no FightUIView on
  // its root.
  static FightUIView* Create(engine::Scene& scene, std::shared_ptr<FightUIViewSettings> settings,
                             std::function<void()> onSurrenderButtonClicked,
                             CardClicked onUnitCardClicked, CardClicked onCardClicked,
                             std::function<void()> onRerollButtonClicked);

  void Describe(engine::Fields& f) override;
  void Init(std::function<void()> onSurrenderButtonClicked, CardClicked onUnitCardClicked,
            CardClicked onCardClicked, std::function<void()> onRerollButtonClicked);

  // Where token texts fly to: the token counter's world position.
  [[nodiscard]] glm::vec3 TokensTextPosition() const;

  using core::View::Show;
  void Show(const user::User& user, const user::User& opponent);

  void HandleTokensChanged(int balance);
  void HandleNumberOfUnitsChanged(int count);
  void HandleWaveTimerChanged(float seconds);
  // The cards leave; kWaveEndPanelSwapDelay later the fight panel replaces the offer.
  void HandleWaveEnded();
  void HandleRoundStarted(int round, int yourHearts, int enemyHearts);
  // Both panels' hearts and victory counters.
  void ShowHearts(int yourHearts, int enemyHearts);
  void HandleRoundEnded(bool youWon, int round, int tokensPerRound);
  void HandleYourHealthChanged(float value);
  void HandleYourDamageChanged(float value);
  void HandleEnemyHealthChanged(float value);
  void HandleEnemyDamageChanged(float value);

  // The offer.
  // Unit card and building card back to their base price; bumper cards keep theirs.
  void HandleFightStarted();
  void UpdateBuildingCard(const std::shared_ptr<buildings::BuildingModel>& model, bool canBeMerged);
  // models and canBeMerged hold at least one entry per bumper card.
  void UpdateBumperCards(const std::vector<std::shared_ptr<buildings::BuildingModel>>& models,
                         const std::vector<bool>& canBeMerged);
  // Dims the building card and the unit card the balance does not cover; bumper cards never.
  void UpdateCardsCanAfford(int balance);
  // No bumper card left on offer (also true for an empty row).
  [[nodiscard]] bool AreAllBumpersBought() const;

  // The offer's cards, for what is drawn over them.
  [[nodiscard]] const std::vector<engine::Ref<BumperCardUIView>>& BumperCardUIViews() const {
    return _bumperCardUIViews;
  }
  [[nodiscard]] BuildingCardUIView* GetBuildingCardUIView() const {
    return _buildingCardUIView.Get();
  }
  [[nodiscard]] FightUserUIView* YouFightUserUIView() const { return _youFightUserUIView.Get(); }
  [[nodiscard]] FightUserUIView* EnemyFightUserUIView() const {
    return _enemyFightUserUIView.Get();
  }
  [[nodiscard]] SurrenderUIView* GetSurrenderUIView() const { return _surrenderUIView.Get(); }
  [[nodiscard]] TransitionTextUIView* GetTransitionTextUIView() const {
    return _transitionTextUIView.Get();
  }

 private:
  void SetRerollShown(bool value);

  engine::Ref<TransitionTextUIView> _transitionTextUIView;
  engine::Ref<FightUserUIView> _youFightUserUIView;
  engine::Ref<FightUserUIView> _enemyFightUserUIView;
  engine::Ref<engine::ui::Button> _surrenderButton;
  engine::Ref<SurrenderUIView> _surrenderUIView;
  engine::Ref<engine::ui::Text> _roundText;
  engine::Ref<engine::ui::Text> _tokensText;
  engine::Ref<engine::GameObject> _tokensTextTransform;
  engine::Ref<engine::ui::Text> _numberOfUnitsText;
  engine::Ref<engine::ui::Text> _timerText;
  engine::Ref<UnitCardUIView> _unitCardUIView;
  std::vector<engine::Ref<BumperCardUIView>> _bumperCardUIViews;
  engine::Ref<BuildingCardUIView> _buildingCardUIView;
  engine::Ref<engine::ui::Button> _rerollButton;
  engine::Ref<engine::GameObject> _bottom;
  engine::Ref<engine::GameObject> _fightBottom;
};

}  // namespace zor::ui
