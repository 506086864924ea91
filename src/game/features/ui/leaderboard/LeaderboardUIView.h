#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace zor::user {
class User;
}

namespace zor::ui {

class LeaderboardUserUIView;

// The leaderboard tab of the main menu: the top rows and a separate row that always shows the
// player with their place among everyone.
class LeaderboardUIView : public core::View {
 public:
  void Describe(engine::Fields& f) override;

  using core::View::Show;
  // users: everyone, best first. Rows beyond the list are hidden rather than read past it.
  void Show(const std::vector<std::shared_ptr<user::User>>& users,
            const std::shared_ptr<user::User>& user);

 private:
  std::vector<engine::Ref<LeaderboardUserUIView>> _leaderboardUserUIViews;
  engine::Ref<LeaderboardUserUIView> _leaderboardUserUIView;
};

}  // namespace zor::ui
