#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace zor::user {
class User;
}

namespace zor::ui {

class HUDUIViewSettings;
class LeaderboardUIView;

// The main menu: the player's name, icon and trophies over the shop, arena and leaderboard
// tabs, and the start button on the arena. Made once by the HUD service and shown between
// matches.
class HUDUIView : public core::View {
 public:
  // Keeps the settings, instantiates the template in the scene and binds the buttons;
  // the menu is left visible. Null when the template has no HUDUIView on its root.
  static HUDUIView* Create(engine::Scene& scene, std::shared_ptr<HUDUIViewSettings> settings,
                           std::function<void()> startFight, std::function<void()> openLeaderboard);
  [[nodiscard]] const std::shared_ptr<HUDUIViewSettings>& Settings() const { return _settings; }

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;
  void Init(std::function<void()> startFight, std::function<void()> openLeaderboard);

  void OpenShop();
  void OpenArena();
  // The leaderboard is drawn over the arena panel; the callback fills and shows it.
  void OpenLeaderboard();

  // The shop's balance counters.
  void SetGold(double gold);
  void SetDiamonds(double diamonds);
  // The profile strip at the top; the leaderboard, which lists the player, covers it.
  void ShowUser(const user::User& user);

  [[nodiscard]] ui::LeaderboardUIView* LeaderboardUIView() const {
    return _leaderboardUIView.Get();
  }

 private:
  enum class Tab { SHOP, ARENA, LEADERBOARD };
  void SelectTab(Tab tab);

  std::shared_ptr<HUDUIViewSettings> _settings;
  engine::Ref<engine::ui::Button> _shopButton;
  engine::Ref<engine::ui::Image> _shopButtonImage;
  engine::Ref<engine::ui::Button> _arenaButton;
  engine::Ref<engine::ui::Image> _arenaButtonImage;
  engine::Ref<engine::ui::Button> _leaderboardButton;
  engine::Ref<engine::ui::Image> _leaderboardButtonImage;
  engine::Ref<engine::GameObject> _shop;
  engine::Ref<engine::GameObject> _arena;
  engine::Ref<engine::ui::Button> _startFightButton;
  engine::Ref<ui::LeaderboardUIView> _leaderboardUIView;
  engine::Ref<engine::ui::Text> _goldText;
  engine::Ref<engine::ui::Text> _diamondsText;
  engine::Ref<engine::GameObject> _profile;
  engine::Ref<engine::ui::Text> _usernameText;
  engine::Ref<engine::ui::Image> _profileIconImage;
  engine::Ref<engine::ui::Text> _trophiesText;
  std::function<void()> _openLeaderboard;
};

}  // namespace zor::ui
