/*
 * Fills a fixed set of leaderboard rows from a sorted list, then the player's own row, and shows
 * the view.
 */
#include "game/features/ui/leaderboard/LeaderboardUIView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "game/features/ui/leaderboard/LeaderboardUserUIView.h"
#include "game/features/user/User.h"

namespace zor::ui {

void LeaderboardUIView::Describe(engine::Fields& f) {
  f.Field("_leaderboardUserUIViews", _leaderboardUserUIViews);
  f.Field("_leaderboardUserUIView", _leaderboardUserUIView);
}

void LeaderboardUIView::Show(const std::vector<std::shared_ptr<user::User>>& users,
                             const std::shared_ptr<user::User>& user) {
  for (std::size_t i = 0; i < _leaderboardUserUIViews.size(); ++i) {
    LeaderboardUserUIView* row = _leaderboardUserUIViews[i].Get();
    // An unset row is skipped but still uses up its place, so the rows after it keep their
    // numbers.
    if (row == nullptr) continue;
    if (i < users.size() && users[i] != nullptr) {
      row->UpdateUI(*users[i], static_cast<int>(i) + 1);
      row->Show();
    } else {
      row->Hide();
    }
  }
  if (_leaderboardUserUIView && user != nullptr) {
    // Matches by pointer, so the player must be the same object as in the list. Index 4 gives
    // place 5; a player not in the list gets -1 and so place 0.
    const auto found = std::find(users.begin(), users.end(), user);
    const int index = found != users.end() ? static_cast<int>(found - users.begin()) : -1;
    _leaderboardUserUIView->UpdateUI(*user, index + 1);
  }
  Show();
}

}  // namespace zor::ui
