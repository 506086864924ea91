#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"
#include "game/features/buildings/models/BuildingDirectionChange.h"
#include "game/features/buildings/models/BuildingTierBonuses.h"
#include "game/features/buildings/models/BuildingType.h"

namespace zor::units {
class UnitModel;
}

namespace zor::buildings {

// One kind of building or bumper the player can buy or a map can pre-place. Kinds are compared
// by identity: two buildings are of the same kind when they hold the very same record.
class BuildingModel : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "BuildingModel";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  [[nodiscard]] const engine::TemplateRef& Prefab() const { return _prefab; }
  [[nodiscard]] BuildingType Type() const { return _type; }
  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] const std::string& Icon() const { return _icon; }
  [[nodiscard]] int Price() const { return _price; }
  [[nodiscard]] float RollWeight() const { return _rollWeight; }
  [[nodiscard]] bool IsPassable() const { return _isPassable; }
  [[nodiscard]] const std::vector<BuildingDirectionChange>& BuildingDirectionChanges() const {
    return _buildingDirectionChanges;
  }
  [[nodiscard]] const std::shared_ptr<units::UnitModel>& AdvancedUnitClass() const {
    return _advancedUnitClass;
  }
  [[nodiscard]] const std::vector<zor::buildings::BuildingTierBonuses>& BuildingTierBonuses()
      const {
    return _buildingTierBonuses;
  }
  [[nodiscard]] const std::shared_ptr<BuildingModel>& Bumper1() const { return _bumper1; }
  [[nodiscard]] const std::shared_ptr<BuildingModel>& Bumper2() const { return _bumper2; }
  [[nodiscard]] const glm::vec3& BumperSwitchEulerRotation() const {
    return _bumperSwitchEulerRotation;
  }
  [[nodiscard]] const glm::vec3& DontSwitchUnitDirection() const {
    return _dontSwitchUnitDirection;
  }

  // The first row of the turning table that applies to a unit moving along `direction`, or
  // nullptr when none does.
  [[nodiscard]] const BuildingDirectionChange* FindDirectionChange(
      const glm::vec3& direction) const;

 private:
  engine::TemplateRef _prefab;
  BuildingType _type = BuildingType::WALL;
  std::string _name;
  std::string _icon;
  int _price = 0;
  float _rollWeight = 1.0f;
  bool _isPassable = true;
  std::vector<BuildingDirectionChange> _buildingDirectionChanges;
  std::shared_ptr<units::UnitModel> _advancedUnitClass;
  std::vector<zor::buildings::BuildingTierBonuses> _buildingTierBonuses;
  std::shared_ptr<BuildingModel> _bumper1;
  std::shared_ptr<BuildingModel> _bumper2;
  glm::vec3 _bumperSwitchEulerRotation{0.0f};
  glm::vec3 _dontSwitchUnitDirection{0.0f};
};

}  // namespace zor::buildings
