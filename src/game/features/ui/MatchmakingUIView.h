#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine {
class GameObject;
}
namespace zor::user {
class User;
}

namespace zor::ui {

class MatchmakingUIViewSettings;
class MatchmakingUserUIView;

// Stages the search for an opponent: a searching indicator for a random time, then the
// opponent for a fixed time, then the callback (the HUD starts the match) and the screen hides.
class MatchmakingUIView : public core::View {
 public:
  // Keeps the settings, instantiates the template in the scene and hides it. Null
  // when the template has no MatchmakingUIView on its root.
  static MatchmakingUIView* Create(engine::Scene& scene,
                                   std::shared_ptr<MatchmakingUIViewSettings> settings,
                                   std::function<void()> onMatchMade);

  void Describe(engine::Fields& f) override;

  using core::View::Show;
  // Runs the sequence: search, opponent, callback, hidden.
  void Show(std::shared_ptr<user::User> user, std::shared_ptr<user::User> opponent);

  [[nodiscard]] MatchmakingUserUIView* UserPanel() const { return _user.Get(); }
  [[nodiscard]] MatchmakingUserUIView* OpponentPanel() const { return _opponent.Get(); }

 private:
  void ShowOpponent(const std::shared_ptr<user::User>& opponent);

  std::shared_ptr<MatchmakingUIViewSettings> _settings;
  engine::Ref<engine::GameObject> _lookingForOpponent;
  engine::Ref<MatchmakingUserUIView> _user;
  engine::Ref<MatchmakingUserUIView> _opponent;
  std::function<void()> _onOpponentShown;
};

}  // namespace zor::ui
