/*
 * Plays a staged search on two chained timers. Show fills the user's panel, hides the opponent's
 * and starts the search timer. When that ends, ShowOpponent swaps the indicator for the opponent
 * and starts the second timer, which runs the callback and hides the screen. The opponent is
 * passed in at the start, so the wait is only for show.
 */
#include "game/features/ui/MatchmakingUIView.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "game/features/ui/InstantiateView.h"
#include "game/features/ui/MatchmakingUIViewSettings.h"
#include "game/features/ui/MatchmakingUserUIView.h"
#include "game/features/user/User.h"

namespace zor::ui {

MatchmakingUIView* MatchmakingUIView::Create(engine::Scene& scene,
                                             std::shared_ptr<MatchmakingUIViewSettings> settings,
                                             std::function<void()> onMatchMade) {
  if (settings == nullptr) return nullptr;
  auto* view = InstantiateView<MatchmakingUIView>(scene, settings->Prefab());
  if (view == nullptr) return nullptr;
  view->_settings = std::move(settings);
  // Runs after the opponent has been on screen for MatchMadeDuration, not at the moment it
  // appears.
  view->_onOpponentShown = std::move(onMatchMade);
  view->Hide();
  return view;
}

void MatchmakingUIView::Describe(engine::Fields& f) {
  f.Field("_lookingForOpponent", _lookingForOpponent);
  f.Field("_user", _user);
  f.Field("_opponent", _opponent);
}

void MatchmakingUIView::Show(std::shared_ptr<user::User> user,
                             std::shared_ptr<user::User> opponent) {
  if (_lookingForOpponent) _lookingForOpponent->SetActive(true);
  if (_user && user) _user->Show(*user);
  if (_opponent) _opponent->Hide();

  // With the record's default values the search lasts 1 to 2 seconds and the opponent shows for
  // 1.5, so 2.5 to 3.5 in all; without settings both waits are 0.
  const glm::vec2 range =
      _settings != nullptr ? _settings->MinMaxSearchDuration() : glm::vec2(0.0f);
  engine::Random* random = GetScene().Context().random;
  // Without a random source the shortest duration is used.
  const float searchTime = random != nullptr ? random->NextFloat(range.x, range.y) : range.x;
  // The timers hold a Ref and look the view up again when they fire, so a view that is gone by
  // then is skipped.
  const engine::Ref<MatchmakingUIView> self(this);
  core::ZorCoroutineRunner::Run(this, searchTime, {}, [self, opponent = std::move(opponent)] {
    if (MatchmakingUIView* view = self.Get()) view->ShowOpponent(opponent);
  });
  Show();
}

void MatchmakingUIView::ShowOpponent(const std::shared_ptr<user::User>& opponent) {
  if (_lookingForOpponent) _lookingForOpponent->SetActive(false);
  if (_opponent && opponent) _opponent->Show(*opponent);
  const float shownTime = _settings != nullptr ? _settings->MatchMadeDuration() : 0.0f;
  const engine::Ref<MatchmakingUIView> self(this);
  core::ZorCoroutineRunner::Run(this, shownTime, {}, [self] {
    MatchmakingUIView* view = self.Get();
    if (view == nullptr) return;
    // Called before Hide, so the callback runs while this screen is still up.
    if (view->_onOpponentShown) view->_onOpponentShown();
    view->Hide();
  });
}

}  // namespace zor::ui
