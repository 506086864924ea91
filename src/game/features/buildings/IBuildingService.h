#pragma once

#include <memory>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/IZorService.h"

namespace zor::maps {
class MapView;
class SquareCell;
}  // namespace zor::maps

namespace zor::buildings {

class Building;
class BuildingModel;
class UnitSpawnerView;

// Every building of the current match: pre-placed ones from the map, bought ones placed by
// the player, the one being dragged, the offers and the board's relays.
//
// Buildings are shared: an event handler may keep one, but a building whose view is gone
// (merged away, deleted, end of match) is dead; check `building->View()` before using it.
class IBuildingService : public zor::core::IZorService {
 public:
  using BuildingEvent = zor::core::Event<const std::shared_ptr<Building>&>;

  // A building joined All: placed by the player, or created from the map (Cell still empty
  // then). Not raised for a pre-placed building without a model, which stays inert.
  BuildingEvent& OnBuilt() { return _onBuilt; }
  // A building was attached to the pointer.
  BuildingEvent& OnStartPreviewBuilding() { return _onStartPreviewBuilding; }
  // A drag ended, and on every cell release.
  zor::core::Event<>& OnStopPreviewBuilding() { return _onStopPreviewBuilding; }
  // The building that remains, and whether the dragged one had been placed before.
  zor::core::Event<const std::shared_ptr<Building>&, bool>& OnMerged() { return _onMerged; }
  // A unit touched a unit spawner (the spawner may be destroyed at the end of this frame).
  zor::core::Event<UnitSpawnerView&>& OnUnitSpawnerHit() { return _onUnitSpawnerHit; }
  // An economy building paid this many tokens.
  zor::core::Event<const std::shared_ptr<Building>&, int>& OnEconomyBuildingTokensAdded() {
    return _onEconomyBuildingTokensAdded;
  }

  // The placed buildings in placement order.
  [[nodiscard]] virtual const std::vector<std::shared_ptr<Building>>& All() const = 0;

  // Creates the buildings the map places from the start; called right after the map is loaded.
  virtual void LoadBuildingsFromMap(maps::MapView& mapView) = 0;
  virtual void Run() = 0;
  // Attaches a newly bought building of this kind to the pointer.
  virtual void SpawnMouseBuilding(const std::shared_ptr<BuildingModel>& model) = 0;
  // Three independent weighted draws from the bumper pool (a kind may repeat).
  [[nodiscard]] virtual std::vector<std::shared_ptr<BuildingModel>> RollBumperModels() = 0;
  // One weighted draw from the building pool.
  [[nodiscard]] virtual std::shared_ptr<BuildingModel> RollBuildingModel() = 0;
  // Whether a building of this kind stands on the board (whatever its tier).
  [[nodiscard]] virtual bool CanBeMerged(const std::shared_ptr<BuildingModel>& model) const = 0;
  // The first placed building on this cell, or nullptr.
  [[nodiscard]] virtual std::shared_ptr<Building> FindBuildingByCell(
      const std::shared_ptr<maps::SquareCell>& cell) const = 0;
  // Destroys every building view and empties All; called after the map is unloaded.
  virtual void DestroyBuildings() = 0;

 private:
  BuildingEvent _onBuilt;
  BuildingEvent _onStartPreviewBuilding;
  zor::core::Event<> _onStopPreviewBuilding;
  zor::core::Event<const std::shared_ptr<Building>&, bool> _onMerged;
  zor::core::Event<UnitSpawnerView&> _onUnitSpawnerHit;
  zor::core::Event<const std::shared_ptr<Building>&, int> _onEconomyBuildingTokensAdded;
};

}  // namespace zor::buildings
