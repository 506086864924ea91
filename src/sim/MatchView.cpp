/*
 * Answers a bot's questions about the running match, from the screen layout and from the game's
 * services. Screen answers are cached: the first question after NewFrame calls Look, which
 * collects the UI elements and reads the offer from them, and later questions in that frame reuse
 * the result. State such as tokens, buildings and the round is not cached and comes straight from
 * the services found at construction. The view does not own those services, so it must not outlive
 * the session.
 */
#include "sim/MatchView.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPressReceiver.h"
#include "game/features/buildings/BuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/currency/ICurrencyService.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "game/features/ui/BumperCardUIView.h"
#include "game/features/ui/CardUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/UnitCardUIView.h"
#include "game/features/units/UnitService.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/GameSession.h"
#include "game/services/ui/HUDUIService.h"

namespace zor::sim {

namespace {

// Returns the first service in the installer's order that can be cast to T. A missing one throws,
// so the pointers kept by the view are never null once it is built.
template <class T>
T* FindService(const installers::AppInstaller& installer) {
  for (core::IZorService* service : installer.Services()) {
    if (auto* found = dynamic_cast<T*>(service)) return found;
  }
  throw std::runtime_error("the game scene has no " + std::string(typeid(T).name()));
}

}  // namespace

MatchView::MatchView(installers::GameSession& session) : _session(session) {
  const installers::AppInstaller* installer = session.Installer();
  if (installer == nullptr) throw std::runtime_error("the game scene has no installer");
  _units = FindService<units::UnitService>(*installer);
  _buildings = FindService<buildings::BuildingService>(*installer);
  _currency = FindService<currency::ICurrencyService>(*installer);
  _map = FindService<maps::IMapService>(*installer);
  _hud = FindService<ui::HUDUIService>(*installer);
}

void MatchView::Look() {
  // Set before ReadOffer, which calls PressPoint: with the flag still false, PressPoint would call
  // Look again without end. The elements have to be collected first too, as PressPoint searches
  // them.
  _looked = true;
  _collector.Collect(_session.Scene());
  ReadOffer();
}

// The reference is to a list that the next look clears and refills, so copy a card that is needed
// after NewFrame.
const std::vector<MatchView::Card>& MatchView::Offer() {
  if (!_looked) Look();
  return _offer;
}

std::optional<glm::vec2> MatchView::RerollPoint() {
  if (!_looked) Look();
  return _reroll;
}

// Tries the centre of each element that is the object or lies inside it, and asks which component
// a press there would reach. A centre covered by something else is passed over and the next
// element tried, so a partly covered object can still give a point. Empty means that none of the
// centres worked.
std::optional<glm::vec2> MatchView::PressPoint(const engine::GameObject& object) {
  if (!_looked) Look();
  const engine::Transform& target = object.GetTransform();
  for (const engine::ui::UIElement& element : _collector.Elements()) {
    const engine::Transform& at = element.object->GetTransform();
    if (&at != &target && !at.IsChildOf(target)) continue;
    const glm::vec2 point = element.Center();
    const engine::Component* receiver =
        engine::ui::PressReceiver(_collector.Elements(), point, _hits);
    if (receiver == nullptr) continue;
    const engine::Transform& reached = receiver->GetTransform();
    // The receiver must be the object or something inside it; a press taken by a parent or an
    // overlay does not count.
    if (&reached == &target || reached.IsChildOf(target)) return point;
  }
  return std::nullopt;
}

// Offer() comes last, so the screen is not laid out just for this question during a fight or after
// the wave.
bool MatchView::OfferOpen() {
  return !_units->IsWaveOver() && !_units->IsFightActive() && !Offer().empty();
}

// Clears the old results first, so a missing or hidden fight screen leaves no cards and no reroll
// point from an earlier frame.
void MatchView::ReadOffer() {
  _offer.clear();
  _reroll.reset();
  ui::FightUIView* fight = _hud->GetFightUIView();
  if (fight == nullptr || !fight->GetGameObject().ActiveInHierarchy()) return;
  std::vector<ui::CardUIView*> cards;
  fight->GetGameObject().GetComponentsInChildren(cards);
  int bumperSlot = 0;
  for (ui::CardUIView* card : cards) {
    const bool isBumper = dynamic_cast<ui::BumperCardUIView*>(card) != nullptr;
    // Counted before the reachability test below, so a covered card still uses up its slot: if the
    // second bumper card cannot be pressed, the third keeps slot 2.
    const int slot = isBumper ? bumperSlot++ : 0;
    const std::optional<glm::vec2> point = PressPoint(card->GetGameObject());
    if (!point) continue;
    // A card that is neither a bumper card nor a unit card counts as a building card.
    const CardKind kind = isBumper                                             ? CardKind::BUMPER
                          : dynamic_cast<ui::UnitCardUIView*>(card) != nullptr ? CardKind::UNIT
                                                                               : CardKind::BUILDING;
    _offer.push_back({kind, slot, kind == CardKind::UNIT ? nullptr : card->BuildingModel(),
                      card->Price(), *point});
  }
  if (const engine::Transform* reroll = fight->GetTransform().Find("Bottom/Offer/Reroll")) {
    _reroll = PressPoint(reroll->GetGameObject());
  }
}

const std::vector<std::shared_ptr<maps::SquareCell>>& MatchView::Cells() const {
  return _map->Cells();
}

glm::vec2 MatchView::CellPoint(const maps::SquareCell& cell) const {
  const glm::vec3 p = _session.Scene().Context().mainCamera->WorldToScreenPoint(cell.Position());
  return {p.x, p.y};
}

// A cell without a view counts as not free, and the null test must stay ahead of IsBuildable.
bool MatchView::IsFree(const std::shared_ptr<maps::SquareCell>& cell) const {
  return cell->View() != nullptr && cell->View()->IsBuildable() &&
         _buildings->FindBuildingByCell(cell) == nullptr;
}

std::shared_ptr<buildings::Building> MatchView::BuildingOn(
    const std::shared_ptr<maps::SquareCell>& cell) const {
  return _buildings->FindBuildingByCell(cell);
}

const std::vector<std::shared_ptr<buildings::Building>>& MatchView::Buildings() const {
  return _buildings->All();
}

int MatchView::Tokens() const { return _currency->Tokens(); }
float MatchView::WaveSecondsLeft() const { return _units->WaveTimer(); }
int MatchView::Round() const { return _units->CurrentRound(); }

}  // namespace zor::sim
