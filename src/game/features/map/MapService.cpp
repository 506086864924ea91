/*
 * Builds the board from a map template and turns pointer events into cell events. LoadMap creates
 * the view, the cannon and the cells, then links the cells as neighbours. Each pointer handler
 * projects the screen position onto the ground plane and picks the nearest eligible cell. The view
 * reference tells whether a map is loaded, and `_isClicked` carries an accepted press over to its
 * release.
 */
#include "game/features/map/MapService.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Injections.h"
#include "game/features/input/IInputService.h"
#include "game/features/map/Cannon.h"
#include "game/features/map/MapServiceSettings.h"
#include "game/features/map/MapView.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"

namespace zor::maps {

MapService::MapService(engine::Scene& scene) : _scene(scene) {}
// Defined here, where Cannon is a complete type, as deleting it through its unique_ptr requires.
MapService::~MapService() = default;

void MapService::DeclareInjections(core::Injections& injections) {
  injections.Field("_mainCamera", _mainCamera);
  injections.Field("_inputService", _inputService);
  injections.Field("_settings", _settings);
}

void MapService::HandleDependenciesInjected() {
  // The handlers capture `this`, so the service must stay alive as long as the input service
  // raises these events.
  _inputService->OnClickDown() += [this](glm::vec2 position) { HandleClickDown(position); };
  _inputService->OnClickHold() += [this](glm::vec2 position) { HandleClickHold(position); };
  _inputService->OnClickUp() += [this](glm::vec2 position) { HandleClickUp(position); };
}

glm::vec3 MapService::UnitsExitPoint() const {
  const MapView* view = _mapView.Get();
  // Without a map the result is the world origin, which callers cannot tell from a real exit
  // placed there.
  return view != nullptr ? view->UnitsExitPoint()->GetTransform().Position() : glm::vec3(0.0f);
}

engine::Animator* MapService::WallDoorAnimator() const {
  const MapView* view = _mapView.Get();
  return view != nullptr ? view->DoorAnimator() : nullptr;
}

MapView* MapService::LoadMap(const engine::TemplateRef& mapTemplate) {
  MapView* view = MapView::Create(_scene, mapTemplate);
  _mapView = view;
  // `maps::` is needed because the accessor Cannon() hides the class name in this scope.
  _cannon = std::make_unique<maps::Cannon>(_settings->CannonSettings(), *view->CannonView());

  // Cells of the previous map survive UnloadMap, so they are dropped here before the new ones are
  // added.
  _cells.clear();
  _cells.reserve(view->Cells().size());
  for (const engine::Ref<SquareCellView>& cellView : view->Cells()) {
    _cells.push_back(std::make_shared<SquareCell>(*cellView));
  }
  // Turns authored neighbour entries, which name views, into entries that name the cells built for
  // those views.
  const auto resolve = [this](const std::vector<SquareCellViewNeighbour>& authored) {
    std::vector<SquareCellNeighbour> neighbours;
    neighbours.reserve(authored.size());
    for (const SquareCellViewNeighbour& entry : authored) {
      std::shared_ptr<SquareCell> cell = FindCell(entry.CellView());
      // An entry that is empty or names a view outside this map stops the load instead of leaving
      // a gap among the neighbours.
      if (cell == nullptr) throw std::runtime_error("map neighbour entry names no cell of the map");
      neighbours.emplace_back(cell, entry.IsDiagonal());
    }
    return neighbours;
  };
  // Linking needs a second pass, since a cell may name a neighbour that comes later in the list.
  for (const std::shared_ptr<SquareCell>& cell : _cells) {
    cell->SetNeighbours4(resolve(cell->View()->Neighbours4()));
    cell->SetNeighbours8(resolve(cell->View()->Neighbours8()));
  }
  return view;
}

void MapService::UnloadMap() {
  // The view is destroyed while the reference still reaches it; resetting the reference then makes
  // the pointer handlers return early.
  if (MapView* view = _mapView.Get()) view->Destroy();
  _mapView.Reset();
  _cannon.reset();
  // A press still held during the unload must not raise a click-up on the next map.
  _isClicked = false;
}

std::shared_ptr<SquareCell> MapService::FindCell(const SquareCellView* view) const {
  if (view == nullptr) return nullptr;
  for (const std::shared_ptr<SquareCell>& cell : _cells) {
    if (cell->View() == view) return cell;
  }
  return nullptr;
}

// Compares squared lengths, so a `maxDistance` of 4 reaches 2 units. Each accepted cell tightens
// the limit: after a cell offset by (1, 0, 1), with distance 2, one at distance 3 is rejected.
std::shared_ptr<SquareCell> MapService::GetCellClosestToPosition(const glm::vec3& position,
                                                                 float maxDistance) const {
  std::shared_ptr<SquareCell> best;
  float bestDistance = maxDistance;
  for (const std::shared_ptr<SquareCell>& cell : _cells) {
    // Ineligible cells are skipped rather than ending the search, so a pointer over one can yield
    // an eligible neighbour within range.
    if (!cell->CanBeAStartingCell()) continue;
    const glm::vec3 d = position - cell->Position();
    const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
    // Ties go to the later cell.
    if (distance <= bestDistance) {
      best = cell;
      bestDistance = distance;
    }
  }
  return best;
}

// Intersects the camera ray with the plane y = 0. From a height of 10 with a direction y of -0.5,
// the ray parameter is -10 / -0.5 = 20.
glm::vec3 MapService::ScreenToMapPosition(glm::vec2 screenPosition) const {
  const engine::Ray ray = _mainCamera->ScreenPointToRay(screenPosition);
  // A ray parallel to the ground never meets it, and the division below would be by zero.
  if (ray.direction.y == 0.0f) return glm::vec3(0.0f);
  glm::vec3 point = ray.GetPoint(-ray.origin.y / ray.direction.y);
  // Removes the rounding error left by the intersection, so the point lies exactly on the plane.
  point.y = 0.0f;
  return point;
}

std::shared_ptr<SquareCell> MapService::GetCellClosestToScreenPosition(
    glm::vec2 screenPosition) const {
  return GetCellClosestToPosition(ScreenToMapPosition(screenPosition),
                                  _settings->MouseCellMaxSqrWorldDistance());
}

void MapService::HandleClickDown(glm::vec2 screenPosition) {
  if (!_mapView) return;
  // Only the press is tested against the UI; a drag begun on the board goes on, and ends, even
  // over a UI element.
  if (_inputService->IsPointerOverUIObject(screenPosition)) return;
  std::shared_ptr<SquareCell> cell = GetCellClosestToScreenPosition(screenPosition);
  if (cell == nullptr) return;
  OnCellClickedDown().Invoke(cell);
  _isClicked = true;
}

// Does not look at `_isClicked`, so held events are raised even when the press began on the UI or
// away from any cell.
void MapService::HandleClickHold(glm::vec2 screenPosition) {
  if (!_mapView) return;
  const glm::vec3 point = ScreenToMapPosition(screenPosition);
  OnCellHeld().Invoke(GetCellClosestToPosition(point, _settings->MouseCellMaxSqrWorldDistance()),
                      point);
}

void MapService::HandleClickUp(glm::vec2 screenPosition) {
  // Pairs each click-up with an accepted press: a release after a press on the UI or off the board
  // raises nothing.
  if (!_mapView || !_isClicked) return;
  OnCellClickedUp().Invoke(GetCellClosestToScreenPosition(screenPosition));
  _isClicked = false;
}

}  // namespace zor::maps
