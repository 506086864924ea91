#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace zor::user {
class User;
}

namespace zor::ui {

// One row of the leaderboard: place, name, picture and trophies.
class LeaderboardUserUIView : public core::View {
 public:
  void Describe(engine::Fields& f) override;

  // placement is shown as "N.".
  void UpdateUI(const user::User& user, int placement);

 private:
  engine::Ref<engine::ui::Text> _placementText;
  engine::Ref<engine::ui::Text> _usernameText;
  engine::Ref<engine::ui::Image> _profileIconImage;
  engine::Ref<engine::ui::Text> _trophiesText;
};

}  // namespace zor::ui
