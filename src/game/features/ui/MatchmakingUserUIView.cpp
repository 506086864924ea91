/*
 * Fills one person's panel from a User and then shows it, skipping widgets the template leaves
 * unset.
 */
#include "game/features/ui/MatchmakingUserUIView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/KMBHelper.h"
#include "game/features/user/User.h"

namespace zor::ui {

void MatchmakingUserUIView::Describe(engine::Fields& f) {
  f.Field("_usernameText", _usernameText);
  f.Field("_profileIconImage", _profileIconImage);
  f.Field("_trophiesText", _trophiesText);
}

void MatchmakingUserUIView::Show(const user::User& user) {
  if (_usernameText) _usernameText->SetText(user.Name());
  if (_profileIconImage) _profileIconImage->SetSprite(user.Icon());
  if (_trophiesText) _trophiesText->SetText(core::KMBHelper::Create(user.Trophies(), false));
  // This is the overload without arguments from core::View; the header's using declaration keeps
  // it from being hidden by the one here.
  Show();
}

}  // namespace zor::ui
