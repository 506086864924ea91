/*
 * Copies one user's place, name, icon and trophy count into the widgets of a leaderboard row.
 */
#include "game/features/ui/leaderboard/LeaderboardUserUIView.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/KMBHelper.h"
#include "game/features/user/User.h"

namespace zor::ui {

void LeaderboardUserUIView::Describe(engine::Fields& f) {
  f.Field("_placementText", _placementText);
  f.Field("_usernameText", _usernameText);
  f.Field("_profileIconImage", _profileIconImage);
  f.Field("_trophiesText", _trophiesText);
}

// Each widget is optional: an unset reference is skipped and the others are still filled. The
// place is printed as given, so the caller must already count from 1.
void LeaderboardUserUIView::UpdateUI(const user::User& user, int placement) {
  if (_placementText) _placementText->SetText(std::to_string(placement) + ".");
  if (_usernameText) _usernameText->SetText(user.Name());
  if (_profileIconImage) _profileIconImage->SetSprite(user.Icon());
  if (_trophiesText) _trophiesText->SetText(core::KMBHelper::Create(user.Trophies(), false));
}

}  // namespace zor::ui
