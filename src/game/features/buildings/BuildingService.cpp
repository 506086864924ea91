/*
 * Keeps the match's buildings in _all and runs the drag that places, moves, merges or discards
 * them. Pre-placed buildings enter through LoadBuildingsFromMap, bought ones through
 * SpawnMouseBuilding, and a press on a movable building's cell picks it up again. The dragged one
 * is _mouseBuilding, and Tick decides each frame what happens to it. Its Cell() tells a moved
 * building (set) from a bought one (null, and not yet in _all). Injection must be finished before
 * any spawn, and Tick only runs after Run has registered the service.
 */
#include "game/features/buildings/BuildingService.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "framework/core/Injections.h"
#include "framework/core/TickService.h"
#include "game/features/buildings/BuildingServiceSettings.h"
#include "game/features/buildings/instances/BumperBuilding.h"
#include "game/features/buildings/instances/BumperSwitchBuilding.h"
#include "game/features/buildings/instances/EconomyBuilding.h"
#include "game/features/buildings/instances/PresetBumperBuilding.h"
#include "game/features/buildings/views/BumperBuildingView.h"
#include "game/features/buildings/views/BumperSwitchBuildingView.h"
#include "game/features/buildings/views/EconomyBuildingView.h"
#include "game/features/buildings/views/PresetBumperBuildingView.h"
#include "game/features/buildings/views/UnitSpawnerView.h"
#include "game/features/currency/ICurrencyService.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/MapView.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "game/features/units/IUnitService.h"

namespace zor::buildings {

namespace {

constexpr int kRolledBumpers = 3;

// A null cell or one without a view counts as not buildable, so a failed cell lookup can be passed
// in directly. A true result also means View() can be used without a test.
bool IsBuildable(const std::shared_ptr<maps::SquareCell>& cell) {
  return cell && cell->View() != nullptr && cell->View()->IsBuildable();
}

// A null material ends the highlight.
void Highlight(const std::shared_ptr<maps::SquareCell>& cell, const engine::Color* material) {
  if (cell && cell->View() != nullptr) cell->View()->SetRendererMaterial(material);
}

}  // namespace

// The tick list knows this object by raw pointer, so the entry must go before the object does.
BuildingService::~BuildingService() { core::TickService::UnregisterTickable(this); }

void BuildingService::DeclareInjections(core::Injections& injections) {
  injections.Field("_mainCamera", _mainCamera);
  injections.Field("_currencyService", _currencyService);
  injections.Field("_mapService", _mapService);
  injections.Field("_unitService", _unitService);
  injections.Field("_settings", _settings);
}

// Needs the injected fields, which it uses without null tests. The two GetNumberOfEconomyBuildings
// hooks are single slots that get overwritten, whereas the events are added to with +=. All the
// callbacks capture this.
void BuildingService::HandleDependenciesInjected() {
  _currencyService->GetNumberOfEconomyBuildings() = [this] { return NumberOfEconomyBuildings(); };
  _mapService->OnCellClickedDown() +=
      [this](const std::shared_ptr<maps::SquareCell>& cell) { HandleCellClickedDown(cell); };
  _mapService->OnCellClickedUp() +=
      [this](const std::shared_ptr<maps::SquareCell>& cell) { HandleCellClickedUp(cell); };
  _unitService->GetNumberOfEconomyBuildings() = [this] { return NumberOfEconomyBuildings(); };
  _unitService->OnFightEnded() += [this](bool youWon) { HandleFightEnded(youWon); };
  auto setup = std::make_shared<BuildingSetup>();
  setup->onTokensAdded = [this](const std::shared_ptr<Building>& building, int tokens) {
    HandleEconomyBuildingTokensAdded(building, tokens);
  };
  setup->maxTier = _settings->MaxTier();
  setup->viewSettings = _settings->BuildingViewSettings();
  // Filled through a mutable pointer first, then stored as pointer to const, so the buildings
  // share a setup they cannot change.
  _buildingSetup = std::move(setup);
  _buildingsParent = &_scene.CreateObject("Buildings");
}

void BuildingService::Run() { core::TickService::RegisterTickable(this); }

// Call after injection, since SpawnBuilding needs the setup and the map service, and once the map
// service can find this map's cells.
void BuildingService::LoadBuildingsFromMap(maps::MapView& mapView) {
  std::vector<BuildingView*> views;
  mapView.GetGameObject().GetComponentsInChildren(views);
  for (BuildingView* view : views) SpawnBuilding(*view);
  std::vector<UnitSpawnerView*> spawners;
  mapView.GetGameObject().GetComponentsInChildren(spawners);
  for (UnitSpawnerView* spawner : spawners) {
    spawner->SetOnHit([this](UnitSpawnerView& hit) { HandleUnitSpawnerHit(hit); });
  }
}

// The view's concrete class picks the building class, and a view that matches none of the casts
// gets a plain Building.
void BuildingService::SpawnBuilding(BuildingView& view) {
  std::shared_ptr<Building> building;
  if (auto* economy = dynamic_cast<EconomyBuildingView*>(&view)) {
    building = std::make_shared<EconomyBuilding>(_buildingSetup, economy->Model(), *economy);
  } else if (auto* bumper = dynamic_cast<BumperBuildingView*>(&view)) {
    building = std::make_shared<BumperBuilding>(_buildingSetup, *bumper);
  } else if (auto* bumperSwitch = dynamic_cast<BumperSwitchBuildingView*>(&view)) {
    building = std::make_shared<BumperSwitchBuilding>(_buildingSetup, *bumperSwitch);
  } else if (auto* preset = dynamic_cast<PresetBumperBuildingView*>(&view)) {
    building = std::make_shared<PresetBumperBuilding>(_buildingSetup, preset->Model(), *preset);
  } else {
    building = std::make_shared<Building>(_buildingSetup, view);
  }
  // Added before OnBuilt, so listeners that count or search the buildings already find this one.
  _all.push_back(building);
  // Everything that reacts to a new building reads its kind; one without a model stays inert.
  if (building->Model()) OnBuilt().Invoke(building);
  view.SetColliderEnabled(true);
  view.AnimateScale();
  building->SetCell(_mapService->GetCellClosestToPosition(view.GetTransform().Position(),
                                                          kPrePlacedCellMaxDistance));
  if (const std::shared_ptr<maps::SquareCell>& cell = building->Cell();
      cell && cell->View() != nullptr) {
    // Taking the cell keeps later drags from treating it as free. With no cell in range the
    // building stays in _all without one.
    cell->View()->SetIsBuildable(false);
  }
}

// The new building follows the pointer and joins _all only in PlaceMouseBuilding. Until then
// FindBuildingByCell and the economy count do not see it.
void BuildingService::SpawnMouseBuilding(const std::shared_ptr<BuildingModel>& model) {
  // Deletes whatever is selected when the button is used, not a building fixed here.
  auto onDelete = [this] { DeleteSelectedBuilding(); };
  engine::Transform& parent = _buildingsParent->GetTransform();
  switch (model->Type()) {
    case BuildingType::BUMPER_SWITCH:
      _mouseBuilding =
          std::make_shared<BumperSwitchBuilding>(_buildingSetup, model, parent, onDelete);
      break;
    case BuildingType::BUMPER:
      _mouseBuilding = std::make_shared<BumperBuilding>(_buildingSetup, model, parent, onDelete);
      break;
    case BuildingType::ECONOMY:
      _mouseBuilding = std::make_shared<EconomyBuilding>(_buildingSetup, model, parent, onDelete);
      break;
    default:
      _mouseBuilding = std::make_shared<Building>(_buildingSetup, model, parent, onDelete);
      break;
  }
  _unitService->SetIsSlowMotionOn(true);
  OnStartPreviewBuilding().Invoke(_mouseBuilding);
}

void BuildingService::HandleCellClickedDown(const std::shared_ptr<maps::SquareCell>& cell) {
  // The building keeps its cell and its place in _all while it is dragged, so a drop that finds no
  // new place can put it back.
  _mouseBuilding = FindBuildingByCell(cell);
  if (!_mouseBuilding || !_mouseBuilding->IsMovable()) {
    _mouseBuilding = nullptr;
    return;
  }
  if (BuildingView* view = _mouseBuilding->View()) view->SetColliderEnabled(false);
  _unitService->SetIsSlowMotionOn(true);
  OnStartPreviewBuilding().Invoke(_mouseBuilding);
}

// Relies on running before this frame's Tick, which clears _mouseBuilding on release. Pressing and
// releasing over the same building therefore still finds both pointers equal and counts as a
// click, while a release over another cell only changes the selection.
void BuildingService::HandleCellClickedUp(const std::shared_ptr<maps::SquareCell>& cell) {
  OnStopPreviewBuilding().Invoke();
  EndSlowMotion();
  if (_selectedBuilding) {
    if (BuildingView* view = _selectedBuilding->View()) view->SetDeleteButtonActive(false);
  }
  _selectedBuilding = cell ? FindBuildingByCell(cell) : nullptr;
  if (_selectedBuilding && _selectedBuilding == _mouseBuilding) {
    if (BuildingView* view = _selectedBuilding->View()) view->HandleClicked();
  }
}

void BuildingService::Tick(float /*deltaTime*/, float /*unscaledDeltaTime*/) {
  if (!_mouseBuilding) return;
  const engine::Input* input = _scene.Context().input;
  // Without an input object nothing is ever released and the drag just goes on.
  const bool released = input != nullptr && input->PointerUp();
  const glm::vec3 pointerPoint = PointerPoint();
  const std::shared_ptr<maps::SquareCell> target = _mapService->GetCellClosestToPosition(
      pointerPoint, _settings->BuildingPlacementMaxDistance());
  MoveHighlightTo(target);
  if (BuildingView* view = _mouseBuilding->View()) view->Show();

  if (IsBuildable(target)) {
    // False means a moved building was released here: control goes on to the merge test and, if
    // that fails, to DropMouseBuilding, which does the move.
    if (HoverFreeCell(target, released)) return;
  } else if (target) {
    Highlight(target, &_settings->RedMaterial());
  }
  // A cell marked red above can still turn green in HoverTwin, because an occupied cell is a valid
  // target when the two buildings merge.
  if (const std::shared_ptr<Building> other = FindBuildingByCell(target);
      _mouseBuilding->CanMergeInto(other.get())) {
    HoverTwin(other, target, released);
    return;
  }
  _mouseBuilding->SetPosition(pointerPoint);
  if (released) DropMouseBuilding(target);
}

void BuildingService::MoveHighlightTo(const std::shared_ptr<maps::SquareCell>& target) {
  // Cleared on every dragged frame, even if the target is unchanged, so the colouring that follows
  // always starts from a plain cell.
  Highlight(_previousTargetCell, nullptr);
  _previousTargetCell = target;
}

bool BuildingService::HoverFreeCell(const std::shared_ptr<maps::SquareCell>& target,
                                    bool released) {
  Highlight(target, &_settings->GreenMaterial());
  // Snaps the building to the cell instead of the pointer while the cell is free.
  _mouseBuilding->SetPosition(RaisedPosition(*target));
  if (!released) return true;
  EndSlowMotion();
  // A moved building still goes through the merge and move checks.
  if (_mouseBuilding->Cell()) return false;
  PlaceMouseBuilding(target);
  return true;
}

// The caller has checked the cell with IsBuildable, so its view exists. Only bought buildings come
// this way.
void BuildingService::PlaceMouseBuilding(const std::shared_ptr<maps::SquareCell>& target) {
  OnStopPreviewBuilding().Invoke();
  maps::SquareCellView* cellView = target->View();
  cellView->SetIsBuildable(false);
  // A building can take passability away but not grant it: a cell that was already blocked stays
  // blocked even under a passable building.
  cellView->SetIsPassable(cellView->IsPassable() && _mouseBuilding->IsPassable());
  _mouseBuilding->SetCell(target);
  // The drag state is emptied before OnBuilt, so a listener sees no dragged building and may start
  // a new one without it being wiped afterwards. The local pointer keeps the placed building
  // alive.
  const std::shared_ptr<Building> placed = std::move(_mouseBuilding);
  _mouseBuilding = nullptr;
  _all.push_back(placed);
  OnBuilt().Invoke(placed);
  if (BuildingView* placedView = placed->View()) {
    placedView->SetColliderEnabled(true);
    placedView->AnimateScale();
  }
  Highlight(target, nullptr);
}

void BuildingService::HoverTwin(const std::shared_ptr<Building>& other,
                                const std::shared_ptr<maps::SquareCell>& target, bool released) {
  // The twin stands for the merged building.
  if (BuildingView* view = _mouseBuilding->View()) view->Hide();
  if (released) {
    MergeMouseBuildingInto(other, target);
  } else {
    Highlight(target, &_settings->GreenMaterial());
  }
}

void BuildingService::MergeMouseBuildingInto(const std::shared_ptr<Building>& other,
                                             const std::shared_ptr<maps::SquareCell>& target) {
  EndSlowMotion();
  // Takes the building out of the drag state first, and this local pointer keeps it alive after
  // RemoveFromAll drops the list's share.
  const std::shared_ptr<Building> merged = std::move(_mouseBuilding);
  _mouseBuilding = nullptr;
  const std::shared_ptr<maps::SquareCell> origin = merged->Cell();
  // Only a moved building has a cell to free and an entry in _all to remove; a bought one has
  // neither.
  if (origin) {
    if (origin->View() != nullptr) origin->View()->SetIsBuildable(true);
    RemoveFromAll(*merged);
  }
  other->IncreaseTier(merged->Tier());
  merged->Destroy();
  Highlight(target, nullptr);
  // The flag is true when the merged building was moved from a cell and false when it was newly
  // bought.
  OnMerged().Invoke(other, origin != nullptr);
  OnStopPreviewBuilding().Invoke();
}

void BuildingService::DropMouseBuilding(const std::shared_ptr<maps::SquareCell>& target) {
  Highlight(target, nullptr);
  EndSlowMotion();
  // A copy of the pointer, not a reference, because SetCell below changes the building's cell
  // while the old one must still be freed.
  if (const std::shared_ptr<maps::SquareCell> origin = _mouseBuilding->Cell()) {
    if (IsBuildable(target)) {
      if (origin->View() != nullptr) origin->View()->SetIsBuildable(true);
      _mouseBuilding->SetCell(target);
      target->View()->SetIsBuildable(false);
    }
    // Reads the cell again: it is the target after a successful move and the old cell otherwise,
    // so both cases end on a valid spot.
    _mouseBuilding->SetPosition(RaisedPosition(*_mouseBuilding->Cell()));
    if (BuildingView* view = _mouseBuilding->View()) view->SetColliderEnabled(true);
  } else {
    OnStopPreviewBuilding().Invoke();
    _mouseBuilding->Destroy();
  }
  _mouseBuilding = nullptr;
}

void BuildingService::DeleteSelectedBuilding() {
  if (!_selectedBuilding) return;
  RemoveFromAll(*_selectedBuilding);
  _selectedBuilding->Destroy();
  // Read after Destroy, so a building has to keep its cell pointer through Destroy.
  // _selectedBuilding holds the last needed reference until the cell is freed.
  if (const std::shared_ptr<maps::SquareCell>& cell = _selectedBuilding->Cell();
      cell && cell->View() != nullptr) {
    cell->View()->SetIsPassable(true);
    cell->View()->SetIsBuildable(true);
  }
  _selectedBuilding = nullptr;
}

// A linear search that returns the first match, or null for a null cell or an empty one. A
// building being moved is still found at the cell it came from.
std::shared_ptr<Building> BuildingService::FindBuildingByCell(
    const std::shared_ptr<maps::SquareCell>& cell) const {
  if (!cell) return nullptr;
  const auto it = std::find_if(
      _all.begin(), _all.end(),
      [&cell](const std::shared_ptr<Building>& building) { return building->Cell() == cell; });
  return it == _all.end() ? nullptr : *it;
}

bool BuildingService::CanBeMerged(const std::shared_ptr<BuildingModel>& model) const {
  return std::any_of(_all.begin(), _all.end(), [&model](const std::shared_ptr<Building>& building) {
    return building->CanMerge(model);
  });
}

// Counts buildings in _all only: a bought one starts to count when placed, and a moved one counts
// throughout the drag. The model test skips pre-placed buildings without a model.
int BuildingService::NumberOfEconomyBuildings() const {
  return static_cast<int>(
      std::count_if(_all.begin(), _all.end(), [](const std::shared_ptr<Building>& building) {
        return building->Model() && building->Model()->Type() == BuildingType::ECONOMY;
      }));
}

// With weights 1, 2, 1 and a draw of 2.5 the remainder goes 1.5, then -0.5, so the second model
// wins. The list must not be empty, because the fallback reads its last entry.
std::shared_ptr<BuildingModel> BuildingService::GetWeightedRandomBuildingModel(
    const std::vector<std::shared_ptr<BuildingModel>>& models, float draw) {
  float remainder = draw;
  for (const std::shared_ptr<BuildingModel>& model : models) {
    remainder -= model->RollWeight();
    if (remainder <= 0.0f) return model;
  }
  return models.back();
}

std::shared_ptr<BuildingModel> BuildingService::RollFrom(
    const std::vector<std::shared_ptr<BuildingModel>>& models) {
  float total = 0.0f;
  // Weights are relative and need not add up to 1, since the draw is scaled to their sum.
  for (const std::shared_ptr<BuildingModel>& model : models) total += model->RollWeight();
  const float draw = _scene.Context().random->NextFloat(0.0f, total);
  return GetWeightedRandomBuildingModel(models, draw);
}

std::shared_ptr<BuildingModel> BuildingService::RollBuildingModel() {
  return RollFrom(_settings->BuildingModels());
}

std::vector<std::shared_ptr<BuildingModel>> BuildingService::RollBumperModels() {
  std::vector<std::shared_ptr<BuildingModel>> rolled;
  rolled.reserve(kRolledBumpers);
  // Each draw uses the full list again, so the same model can come up more than once.
  for (int i = 0; i < kRolledBumpers; ++i) rolled.push_back(RollFrom(_settings->BumperModels()));
  return rolled;
}

void BuildingService::HandleUnitSpawnerHit(UnitSpawnerView& unitSpawnerView) {
  _unitService->SpawnUnit();
  OnUnitSpawnerHit().Invoke(unitSpawnerView);
}

void BuildingService::HandleEconomyBuildingTokensAdded(const std::shared_ptr<Building>& building,
                                                       int tokens) {
  // Tokens are added before the event goes out, so listeners run after the currency service has
  // been told.
  _currencyService->AddTokens(tokens);
  OnEconomyBuildingTokensAdded().Invoke(building, tokens);
}

// Destroys newest first and leaves the entries in _all, which DestroyBuildings empties.
void BuildingService::HandleFightEnded(bool /*youWon*/) {
  for (auto it = _all.rbegin(); it != _all.rend(); ++it) (*it)->Destroy();
  _mouseBuilding = nullptr;
  _selectedBuilding = nullptr;
}

void BuildingService::DestroyBuildings() {
  for (const std::shared_ptr<Building>& building : _all) building->Destroy();
  _all.clear();
  _mouseBuilding = nullptr;
  _selectedBuilding = nullptr;
  // Forgetting the last highlighted cell stops a later drag from touching a cell of the map that
  // was left.
  _previousTargetCell = nullptr;
}

glm::vec3 BuildingService::PointerPoint() const {
  const engine::Input* input = _scene.Context().input;
  const engine::Ray ray =
      _mainCamera->ScreenPointToRay(input != nullptr ? input->PointerPosition() : glm::vec2(0.0f));
  const float height = _settings->BuildingsYPosition();
  // Solves for the distance along the ray at which y equals the height. From y 10 with direction y
  // -0.5 and height 1 it is (1 - 10) / -0.5 = 18, and 10 - 0.5 * 18 = 1. Without input the pointer
  // counts as (0, 0).
  return ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y);
}

// Adds the height to the cell's own position, whereas PointerPoint takes the same setting as an
// absolute height.
glm::vec3 BuildingService::RaisedPosition(const maps::SquareCell& cell) const {
  return cell.Position() + glm::vec3(0.0f, _settings->BuildingsYPosition(), 0.0f);
}

void BuildingService::EndSlowMotion() { _unitService->SetIsSlowMotionOn(false); }

// Matches by address and does nothing if the building is not listed. The caller must hold its own
// shared pointer, as the erased one may otherwise be the last.
void BuildingService::RemoveFromAll(const Building& building) {
  const auto it = std::find_if(
      _all.begin(), _all.end(),
      [&building](const std::shared_ptr<Building>& b) { return b.get() == &building; });
  if (it != _all.end()) _all.erase(it);
}

}  // namespace zor::buildings
