/*
 * Builds the main menu from its template and switches its three tabs. Create makes the view,
 * stores the settings, then binds the buttons; each tab button leads to an Open method, which
 * turns panels on or off and repaints the tab pictures. Opening the leaderboard is left to a
 * callback, while the other two tabs hide it directly. The balance and profile setters only write
 * into widgets.
 */
#include "game/features/ui/HUDUIView.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/KMBHelper.h"
#include "game/features/ui/HUDUIViewSettings.h"
#include "game/features/ui/InstantiateView.h"
#include "game/features/ui/leaderboard/LeaderboardUIView.h"
#include "game/features/user/User.h"

namespace zor::ui {

HUDUIView* HUDUIView::Create(engine::Scene& scene, std::shared_ptr<HUDUIViewSettings> settings,
                             std::function<void()> startFight,
                             std::function<void()> openLeaderboard) {
  if (settings == nullptr) return nullptr;
  // The prefab is read from settings here, before the pointer is moved into the view.
  auto* view = InstantiateView<HUDUIView>(scene, settings->Prefab());
  if (view == nullptr) return nullptr;
  view->_settings = std::move(settings);
  view->Init(std::move(startFight), std::move(openLeaderboard));
  return view;
}

void HUDUIView::Describe(engine::Fields& f) {
  f.Field("_shopButton", _shopButton);
  f.Field("_shopButtonImage", _shopButtonImage);
  f.Field("_arenaButton", _arenaButton);
  f.Field("_arenaButtonImage", _arenaButtonImage);
  f.Field("_leaderboardButton", _leaderboardButton);
  f.Field("_leaderboardButtonImage", _leaderboardButtonImage);
  f.Field("_shop", _shop);
  f.Field("_arena", _arena);
  f.Field("_startFightButton", _startFightButton);
  f.Field("_leaderboardUIView", _leaderboardUIView);
  f.Field("_goldText", _goldText);
  f.Field("_diamondsText", _diamondsText);
  f.Field("_profile", _profile);
  f.Field("_usernameText", _usernameText);
  f.Field("_profileIconImage", _profileIconImage);
  f.Field("_trophiesText", _trophiesText);
}

// Only the start button and the leaderboard are required; the other references may be empty, and
// the code that uses them tests each one first.
void HUDUIView::Validate(engine::Fields& f) {
  if (!_startFightButton) f.Fault("_startFightButton", "must point to the arena's start Button");
  if (!_leaderboardUIView)
    f.Fault("_leaderboardUIView", "must point to the menu's LeaderboardUIView");
}

void HUDUIView::Init(std::function<void()> startFight, std::function<void()> openLeaderboard) {
  // Kept as a member because OpenLeaderboard calls it on each opening, whereas startFight goes
  // straight to its button.
  _openLeaderboard = std::move(openLeaderboard);
  if (_shopButton) _shopButton->OnClick().Add([this] { OpenShop(); });
  if (_arenaButton) _arenaButton->OnClick().Add([this] { OpenArena(); });
  if (_leaderboardButton) _leaderboardButton->OnClick().Add([this] { OpenLeaderboard(); });
  if (_startFightButton) _startFightButton->OnClick().Add(std::move(startFight));
}

void HUDUIView::OpenShop() {
  if (_shop) _shop->SetActive(true);
  if (_arena) _arena->SetActive(false);
  if (_leaderboardUIView) _leaderboardUIView->Hide();
  // OpenLeaderboard turns the profile strip off, so leaving that tab has to turn it back on.
  if (_profile) _profile->SetActive(true);
  SelectTab(Tab::SHOP);
}

void HUDUIView::OpenArena() {
  if (_shop) _shop->SetActive(false);
  if (_arena) _arena->SetActive(true);
  if (_leaderboardUIView) _leaderboardUIView->Hide();
  if (_profile) _profile->SetActive(true);
  SelectTab(Tab::ARENA);
}

void HUDUIView::OpenLeaderboard() {
  if (_shop) _shop->SetActive(false);
  if (_arena) _arena->SetActive(true);
  if (_profile) _profile->SetActive(false);
  // Without the callback the tab is still marked as selected, but nothing here shows the
  // leaderboard view.
  if (_openLeaderboard) _openLeaderboard();
  SelectTab(Tab::LEADERBOARD);
}

void HUDUIView::SetGold(double gold) {
  if (_goldText) _goldText->SetText(core::KMBHelper::Create(gold, false));
}

void HUDUIView::SetDiamonds(double diamonds) {
  if (_diamondsText) _diamondsText->SetText(core::KMBHelper::Create(diamonds, false));
}

// Repaints all three pictures each time, so the previous tab need not be remembered: for ARENA the
// arena picture gets the selected sprite and the other two the unselected one.
void HUDUIView::SelectTab(Tab tab) {
  if (_settings == nullptr) return;
  const auto paint = [&](engine::Ref<engine::ui::Image>& image, Tab own) {
    if (image) {
      image->SetSprite(own == tab ? _settings->BottomButtonSelectedSprite()
                                  : _settings->BottomButtonUnselectedSprite());
    }
  };
  paint(_shopButtonImage, Tab::SHOP);
  paint(_arenaButtonImage, Tab::ARENA);
  paint(_leaderboardButtonImage, Tab::LEADERBOARD);
}

void HUDUIView::ShowUser(const user::User& user) {
  if (_usernameText) _usernameText->SetText(user.Name());
  if (_profileIconImage) _profileIconImage->SetSprite(user.Icon());
  // Printed as a plain number, unlike gold and diamonds, which go through KMBHelper.
  if (_trophiesText) _trophiesText->SetText(std::to_string(user.Trophies()));
}

}  // namespace zor::ui
