#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/core/ITickable.h"
#include "game/features/buildings/IBuildingService.h"
#include "game/features/buildings/instances/BuildingSetup.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine
namespace zor::currency {
class ICurrencyService;
}
namespace zor::maps {
class IMapService;
}
namespace zor::units {
class IUnitService;
}

namespace zor::buildings {

class BuildingServiceSettings;
class BuildingView;

// Owns the buildings of the current match. While a building is dragged it ticks: the cell
// under the pointer is highlighted green (place or merge there) or red, and the release
// places, merges, moves back or drops the building. Cell presses and releases come from the
// map service, raised inside the input service's tick, before this service's own tick.
class BuildingService : public IBuildingService, public core::ITickable {
 public:
  // A pre-placed building stands on the nearest cell within this squared distance.
  static constexpr float kPrePlacedCellMaxDistance = 1.0f;

  // Bought buildings are made in `scene` under a "Buildings" object; the pointer and the draws
  // are the scene's. The scene outlives the service.
  explicit BuildingService(engine::Scene& scene) : _scene(scene) {}
  BuildingService(const BuildingService&) = delete;
  BuildingService& operator=(const BuildingService&) = delete;
  ~BuildingService() override;

  void DeclareInjections(core::Injections& injections) override;
  void HandleDependenciesInjected() override;

  [[nodiscard]] const std::vector<std::shared_ptr<Building>>& All() const override { return _all; }
  void LoadBuildingsFromMap(maps::MapView& mapView) override;
  void Run() override;
  void SpawnMouseBuilding(const std::shared_ptr<BuildingModel>& model) override;
  [[nodiscard]] std::vector<std::shared_ptr<BuildingModel>> RollBumperModels() override;
  [[nodiscard]] std::shared_ptr<BuildingModel> RollBuildingModel() override;
  [[nodiscard]] bool CanBeMerged(const std::shared_ptr<BuildingModel>& model) const override;
  [[nodiscard]] std::shared_ptr<Building> FindBuildingByCell(
      const std::shared_ptr<maps::SquareCell>& cell) const override;
  void DestroyBuildings() override;

  void Tick(float deltaTime, float unscaledDeltaTime) override;

  [[nodiscard]] int NumberOfEconomyBuildings() const;
  // The building following the pointer, and the one whose delete button may show.
  [[nodiscard]] const std::shared_ptr<Building>& MouseBuilding() const { return _mouseBuilding; }
  [[nodiscard]] const std::shared_ptr<Building>& SelectedBuilding() const {
    return _selectedBuilding;
  }
  // The "Buildings" object under which bought buildings are made.
  [[nodiscard]] engine::GameObject* BuildingsParent() const { return _buildingsParent.Get(); }
  [[nodiscard]] int MaxTier() const { return _buildingSetup->maxTier; }

  // Walks the models in order subtracting weights from a uniform draw in [0, total]; the
  // model at which the remainder is <= 0 wins, the last one when float error leaves it positive.
  static std::shared_ptr<BuildingModel> GetWeightedRandomBuildingModel(
      const std::vector<std::shared_ptr<BuildingModel>>& models, float draw);

 private:
  void SpawnBuilding(BuildingView& view);
  void HandleCellClickedDown(const std::shared_ptr<maps::SquareCell>& cell);
  void HandleCellClickedUp(const std::shared_ptr<maps::SquareCell>& cell);
  void HandleFightEnded(bool youWon);
  void HandleUnitSpawnerHit(UnitSpawnerView& unitSpawnerView);
  void HandleEconomyBuildingTokensAdded(const std::shared_ptr<Building>& building, int tokens);
  void DeleteSelectedBuilding();

  // The steps of a dragged frame. Hovering a free cell is true when the frame ends there.
  void MoveHighlightTo(const std::shared_ptr<maps::SquareCell>& target);
  bool HoverFreeCell(const std::shared_ptr<maps::SquareCell>& target, bool released);
  void PlaceMouseBuilding(const std::shared_ptr<maps::SquareCell>& target);
  void HoverTwin(const std::shared_ptr<Building>& other,
                 const std::shared_ptr<maps::SquareCell>& target, bool released);
  void MergeMouseBuildingInto(const std::shared_ptr<Building>& other,
                              const std::shared_ptr<maps::SquareCell>& target);
  // Released where it can neither stand nor merge: a moved building goes to the free cell or
  // back to its own, a bought one is discarded.
  void DropMouseBuilding(const std::shared_ptr<maps::SquareCell>& target);

  // One weighted draw with the scene's random numbers.
  [[nodiscard]] std::shared_ptr<BuildingModel> RollFrom(
      const std::vector<std::shared_ptr<BuildingModel>>& models);
  // Where the pointer's camera ray crosses the drag plane.
  [[nodiscard]] glm::vec3 PointerPoint() const;
  [[nodiscard]] glm::vec3 RaisedPosition(const maps::SquareCell& cell) const;
  void EndSlowMotion();
  void RemoveFromAll(const Building& building);

  engine::Scene& _scene;
  engine::Camera* _mainCamera = nullptr;
  currency::ICurrencyService* _currencyService = nullptr;
  maps::IMapService* _mapService = nullptr;
  units::IUnitService* _unitService = nullptr;
  BuildingServiceSettings* _settings = nullptr;

  std::vector<std::shared_ptr<Building>> _all;
  std::shared_ptr<Building> _mouseBuilding;
  std::shared_ptr<Building> _selectedBuilding;
  std::shared_ptr<maps::SquareCell> _previousTargetCell;
  engine::Ref<engine::GameObject> _buildingsParent;
  // Shared by every building the service makes; set when its dependencies are injected.
  std::shared_ptr<const BuildingSetup> _buildingSetup;
};

}  // namespace zor::buildings
