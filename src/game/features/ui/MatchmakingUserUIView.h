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

// One person on the matchmaking screen: name, picture and trophies.
class MatchmakingUserUIView : public core::View {
 public:
  void Describe(engine::Fields& f) override;

  using core::View::Show;
  // Fills the panel, then shows it.
  void Show(const user::User& user);

 private:
  engine::Ref<engine::ui::Text> _usernameText;
  engine::Ref<engine::ui::Image> _profileIconImage;
  engine::Ref<engine::ui::Text> _trophiesText;
};

}  // namespace zor::ui
