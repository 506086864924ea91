#pragma once

#include "game/features/buildings/IBuildingService.h"

namespace zor::buildings {

// Inert stand-in: no buildings, no offers, every kind counts as mergeable; the events are kept
// as subscribed and never raised.
class MockBuildingService : public IBuildingService {
 public:
  void HandleDependenciesInjected() override {}

  [[nodiscard]] const std::vector<std::shared_ptr<Building>>& All() const override { return _none; }
  void LoadBuildingsFromMap(maps::MapView&) override {}
  void Run() override {}
  void SpawnMouseBuilding(const std::shared_ptr<BuildingModel>&) override {}
  [[nodiscard]] std::vector<std::shared_ptr<BuildingModel>> RollBumperModels() override {
    return {};
  }
  [[nodiscard]] std::shared_ptr<BuildingModel> RollBuildingModel() override { return nullptr; }
  [[nodiscard]] bool CanBeMerged(const std::shared_ptr<BuildingModel>&) const override {
    return true;
  }
  [[nodiscard]] std::shared_ptr<Building> FindBuildingByCell(
      const std::shared_ptr<maps::SquareCell>&) const override {
    return nullptr;
  }
  void DestroyBuildings() override {}

 private:
  std::vector<std::shared_ptr<Building>> _none;
};

}  // namespace zor::buildings
