/*
 * Decides when the first match shows its two drag hints, placing a bumper and merging twins, and
 * where the hand starts and ends. Building and unit events keep _inWave and _dragging current and
 * lead to Refresh, which picks a hint, or to HideHint. _shown holds the hint on screen so that
 * Refresh does not restart it, and the save data keeps a finished hint from coming back.
 */
#include "game/features/ui/hints/FirstMatchHints.h"

#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/features/buildings/IBuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/map/Cannon.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "game/features/ui/BuildingCardUIView.h"
#include "game/features/ui/BumperCardUIView.h"
#include "game/features/ui/CardUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/SurrenderUIView.h"
#include "game/features/ui/hints/HintUIView.h"
#include "game/features/units/IUnitService.h"

namespace zor::ui {
namespace {

constexpr const char* kPlacementText = "Drag a bumper onto the cannon's lane!";
constexpr const char* kMergeText = "Drop a piece on its twin to merge it!";
// The lane cell the hand aims at: about two cells in front of the cannon, where a turn
// sends the whole stream somewhere new.
constexpr float kLaneCellsAhead = 2.0f;

// Centre of the card, as the midpoint of two opposite corners; without a RectTransform the
// transform's position serves.
glm::vec2 CardPoint(const CardUIView& card) {
  const auto* rect = card.GetGameObject().GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) return glm::vec2(card.GetTransform().Position());
  const auto corners = rect->WorldCorners();
  return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

// A card without a building model counts as not shown, so callers may use BuildingModel() once
// this returns true.
bool IsShown(const CardUIView* card) {
  return card != nullptr && card->GetGameObject().ActiveInHierarchy() &&
         card->BuildingModel() != nullptr;
}

}  // namespace

FirstMatchHints::FirstMatchHints(HintUIView* view, FightUIView* fightUIView,
                                 buildings::IBuildingService& buildings, maps::IMapService& map,
                                 units::IUnitService& units, const engine::Camera* camera)
    : _view(view),
      _fightUIView(fightUIView),
      _buildings(buildings),
      _map(map),
      _units(units),
      _camera(camera) {
  _saveData = HintsSaveData().Load();
  if (_view != nullptr) _view->Hide();
  _buildings.OnBuilt() += [this](const std::shared_ptr<buildings::Building>&) {
    // Pre-placed buildings arrive with the board, before the wave: not the player's doing.
    if (_inWave) HandlePlaced();
  };
  _buildings.OnMerged() += [this](const std::shared_ptr<buildings::Building>&, bool) {
    // A merge counts as a placement too, so it also completes the placement hint.
    if (_inWave) HandlePlaced();
  };
  _buildings.OnStartPreviewBuilding() += [this](const std::shared_ptr<buildings::Building>&) {
    // Set before HideHint and cleared before Refresh, so no hint comes up while the player is
    // dragging a piece.
    _dragging = true;
    HideHint();
  };
  _buildings.OnStopPreviewBuilding() += [this] {
    _dragging = false;
    Refresh();
  };
  _units.OnRoundStarted() += [this] {
    _inWave = true;
    Refresh();
  };
  _units.OnWaveEnded() += [this] {
    _inWave = false;
    HideHint();
  };
  _units.OnFightEnded() += [this](bool) {
    _inWave = false;
    HideHint();
  };
}

void FirstMatchHints::HandleMatchShown() {
  _inWave = true;
  Refresh();
}

void FirstMatchHints::HandleOfferChanged() { Refresh(); }

void FirstMatchHints::HandlePlaced() {
  // The placement hint is done only once the player has placed something; until then it returns
  // after each interruption.
  if (!_saveData.IsPlacementHintShown()) _saveData.SetIsPlacementHintShown(true);
  // Cleared first, because Refresh returns early while a hint is marked as shown, and the merge
  // hint could not follow.
  if (_shown == Shown::PLACEMENT) HideHint();
  Refresh();
}

void FirstMatchHints::HideHint() {
  if (_view != nullptr) _view->Hide();
  _shown = Shown::NONE;
}

void FirstMatchHints::Refresh() {
  if (_view == nullptr || !_inWave || _dragging) return;
  if (!_view->GetGameObject().ActiveSelf()) _shown = Shown::NONE;  // the merge hint ran out
  if (_shown != Shown::NONE) return;
  if (!_saveData.IsPlacementHintShown()) {
    _shown = Shown::PLACEMENT;
    // Points are passed as callbacks, not values, so they can be worked out afresh if the offered
    // cards or the camera change.
    _view->ShowDrag([this] { return FirstBumperCardPoint(); }, [this] { return LanePoint(); },
                    [this] { return IsBumperCardShown() && !IsDialogOpen(); }, kPlacementText);
    return;
  }
  // Looked for only after the placement hint is done. Unlike that one, it is saved as shown as
  // soon as it appears, so it comes up once whether or not the player merges.
  if (!_saveData.IsMergeHintShown() && ShowMergeHintIfAny()) {
    _shown = Shown::MERGE;
    _saveData.SetIsMergeHintShown(true);
  }
}

// Starts the hint for the first merge it finds and returns true, or returns false with the view
// untouched. Offered cards are tried before pairs already on the board.
bool FirstMatchHints::ShowMergeHintIfAny() {
  const std::vector<std::shared_ptr<buildings::Building>>& placed = _buildings.All();
  const auto pieceAt = [this](const std::shared_ptr<buildings::Building>& building) {
    // Captures the shared pointer, so the building stays alive as long as the hint holds the
    // callback.
    return [this, building] { return WorldToScreen(building->Position()); };
  };
  std::vector<CardUIView*> cards;
  if (_fightUIView != nullptr) {
    for (const engine::Ref<BumperCardUIView>& card : _fightUIView->BumperCardUIViews())
      cards.push_back(card.Get());
    cards.push_back(_fightUIView->GetBuildingCardUIView());
  }
  for (CardUIView* card : cards) {
    if (!IsShown(card)) continue;
    for (const std::shared_ptr<buildings::Building>& building : placed) {
      if (building->View() == nullptr || !building->CanMerge(card->BuildingModel()) ||
          building->Tier() + 1 > building->MaxTier()) {
        continue;
      }
      const engine::Ref<CardUIView> from(card);
      // Fallback start point in case the card is destroyed while the hint still asks for it.
      const glm::vec2 last = CardPoint(*card);
      _view->ShowDrag(
          [from, last] { return from ? CardPoint(*from.Get()) : last; }, pieceAt(building),
          [this, from, building] {
            return IsShown(from.Get()) && building->View() != nullptr && !IsDialogOpen();
          },
          kMergeText, kMergeHintDuration);
      return true;
    }
  }
  for (const std::shared_ptr<buildings::Building>& piece : placed) {
    // Only the dragged piece has to be movable; the twin it is dropped on need not be.
    if (piece->View() == nullptr || !piece->IsMovable()) continue;
    for (const std::shared_ptr<buildings::Building>& twin : placed) {
      if (twin->View() == nullptr || !piece->CanMergeInto(twin.get())) continue;
      _view->ShowDrag(
          pieceAt(piece), pieceAt(twin),
          [this, piece, twin] {
            return piece->View() != nullptr && twin->View() != nullptr && !IsDialogOpen();
          },
          kMergeText, kMergeHintDuration);
      return true;
    }
  }
  return false;
}

const CardUIView* FirstMatchHints::FirstBumperCard() const {
  if (_fightUIView == nullptr) return nullptr;
  for (const engine::Ref<BumperCardUIView>& card : _fightUIView->BumperCardUIViews()) {
    if (IsShown(card.Get())) return card.Get();
  }
  return nullptr;
}

bool FirstMatchHints::IsBumperCardShown() const { return FirstBumperCard() != nullptr; }

// The surrender dialog is the one checked; the hints' conditions turn false while it is open.
bool FirstMatchHints::IsDialogOpen() const {
  const SurrenderUIView* dialog =
      _fightUIView != nullptr ? _fightUIView->GetSurrenderUIView() : nullptr;
  return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy();
}

glm::vec2 FirstMatchHints::FirstBumperCardPoint() const {
  const CardUIView* card = FirstBumperCard();
  return card != nullptr ? CardPoint(*card) : glm::vec2(0.0f);
}

// Picks the screen point of a free cell in the cannon's line of fire, or of the bare aim point
// when no cell qualifies.
glm::vec2 FirstMatchHints::LanePoint() const {
  const maps::Cannon* cannon = _map.Cannon();
  if (cannon == nullptr) return glm::vec2(0.0f);
  const glm::vec3 fire = cannon->FirePosition();
  glm::vec3 ahead = cannon->FireDirection();
  ahead.y = 0.0f;
  // Normalizing a vector of length near 0 would divide by zero, so a cannon firing straight up or
  // down is taken to face +z.
  ahead = glm::length(ahead) > 1e-5f ? glm::normalize(ahead) : glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 aim = fire + ahead * kLaneCellsAhead;
  // The free buildable cell on the lane nearest the aim.
  const maps::SquareCell* best = nullptr;
  float bestDistance = 0.0f;
  for (const std::shared_ptr<maps::SquareCell>& cell : _map.Cells()) {
    const glm::vec3 offset = cell->Position() - fire;
    // Splits the offset into distance along the lane and distance off it. A cell 2 ahead and 0.3
    // aside is kept; one 0.6 aside, or behind the cannon, is dropped.
    const float along = glm::dot(offset, ahead);
    const float across = glm::length(offset - ahead * along);
    if (along <= 0.0f || across > 0.5f) continue;
    if (cell->View() == nullptr || !cell->View()->IsBuildable() ||
        _buildings.FindBuildingByCell(cell) != nullptr) {
      continue;
    }
    // Cells at 1.6 and 2.3 along score 0.4 and 0.3, so the second wins; on a tie the earlier cell
    // stays.
    const float distance = std::abs(along - kLaneCellsAhead);
    if (best == nullptr || distance < bestDistance) {
      best = cell.get();
      bestDistance = distance;
    }
  }
  return WorldToScreen(best != nullptr ? best->Position() : aim);
}

glm::vec2 FirstMatchHints::WorldToScreen(const glm::vec3& world) const {
  if (_camera == nullptr) return glm::vec2(0.0f);
  return glm::vec2(_camera->WorldToScreenPoint(world));
}

}  // namespace zor::ui
