#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/Record.h"
#include "engine/render/Color.h"
#include "game/features/buildings/views/BuildingViewSettings.h"

namespace zor::buildings {

class BuildingModel;

class BuildingServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "BuildingServiceSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  // The pool of the three-bumper offer.
  [[nodiscard]] const std::vector<std::shared_ptr<BuildingModel>>& BumperModels() const {
    return _bumperModels;
  }
  // The pool of the single-building offer.
  [[nodiscard]] const std::vector<std::shared_ptr<BuildingModel>>& BuildingModels() const {
    return _buildingModels;
  }
  [[nodiscard]] const std::shared_ptr<zor::buildings::BuildingViewSettings>& BuildingViewSettings()
      const {
    return _buildingViewSettings;
  }
  // Squared distance within which a dragged building snaps to a cell.
  [[nodiscard]] float BuildingPlacementMaxDistance() const { return _buildingPlacementMaxDistance; }
  // Height of the drag plane and of a placed building above its cell.
  [[nodiscard]] float BuildingsYPosition() const { return _buildingsYPosition; }
  [[nodiscard]] int MaxTier() const { return _maxTier; }
  [[nodiscard]] const engine::Color& GreenMaterial() const { return _greenMaterial; }
  [[nodiscard]] const engine::Color& RedMaterial() const { return _redMaterial; }

 private:
  std::vector<std::shared_ptr<BuildingModel>> _bumperModels;
  std::vector<std::shared_ptr<BuildingModel>> _buildingModels;
  std::shared_ptr<zor::buildings::BuildingViewSettings> _buildingViewSettings;
  float _buildingPlacementMaxDistance = 0.5f;
  float _buildingsYPosition = 0.0f;
  int _maxTier = 1;
  engine::Color _greenMaterial{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Color _redMaterial{1.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace zor::buildings
