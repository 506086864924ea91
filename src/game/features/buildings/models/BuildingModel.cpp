/*
 * Loads the data of one building kind, checks it and looks up turning rows for the bumpers.
 * Validation covers the number ranges first, then the references that only certain types need.
 * Buildings of the same kind share a model and compare it by pointer, so its content describes the
 * kind and holds no state of a single building.
 */
#include "game/features/buildings/models/BuildingModel.h"

#include <string>

#include "game/features/units/UnitModel.h"

namespace zor::buildings {

void BuildingModel::Describe(engine::Fields& fields) {
  fields.Field("_prefab", _prefab);
  fields.Field("_type", _type, BuildingTypeNames());
  fields.Field("_name", _name);
  fields.Field("_icon", _icon);
  fields.Field("_price", _price);
  fields.Field("_rollWeight", _rollWeight);
  fields.Field("_isPassable", _isPassable);
  fields.Field("_buildingDirectionChanges", _buildingDirectionChanges);
  fields.Field("_advancedUnitClass", _advancedUnitClass);
  fields.Field("_buildingTierBonuses", _buildingTierBonuses);
  fields.Field("_bumper1", _bumper1);
  fields.Field("_bumper2", _bumper2);
  fields.Field("_bumperSwitchEulerRotation", _bumperSwitchEulerRotation);
  fields.Field("_dontSwitchUnitDirection", _dontSwitchUnitDirection);
}

void BuildingModel::Validate(engine::Fields& faults) {
  if (_price < 0) faults.Fault("_price", "must be at least 0");
  if (_rollWeight < 0.0f) faults.Fault("_rollWeight", "must be at least 0");
  for (std::size_t i = 0; i < _buildingTierBonuses.size(); ++i) {
    const zor::buildings::BuildingTierBonuses& row = _buildingTierBonuses[i];
    // Names the exact row in the fault: a bad cooldown for tier 2 is reported at
    // "_buildingTierBonuses[1]._cooldown".
    const std::string at = "_buildingTierBonuses[" + std::to_string(i) + "].";
    if (row.Cooldown() < 0.0f) faults.Fault(at + "_cooldown", "must be at least 0");
    if (row.HealthBonus() < 0.0f) faults.Fault(at + "_healthBonus", "must be at least 0");
    if (row.DamageBonus() < 0.0f) faults.Fault(at + "_damageBonus", "must be at least 0");
    if (row.TokensBonus() < 0) faults.Fault(at + "_tokensBonus", "must be at least 0");
  }
  // The switch calls into the chosen bumper without a null test, so both must be present; other
  // types may leave them empty.
  if (_type == BuildingType::BUMPER_SWITCH) {
    if (!_bumper1) faults.Fault("_bumper1", "a BUMPER_SWITCH needs the bumper it uses while on");
    if (!_bumper2) faults.Fault("_bumper2", "a BUMPER_SWITCH needs the bumper it uses while off");
  }
  if (_type == BuildingType::ADVANCED_UNIT_CLASS && !_advancedUnitClass) {
    faults.Fault("_advancedUnitClass",
                 "an ADVANCED_UNIT_CLASS building needs the unit kind it turns units into");
  }
}

// The first matching row wins, so order matters if two rows match the same direction. The result
// points into this model's table and stays valid only while the model lives and the table is
// unchanged. Null means that no row applies.
const BuildingDirectionChange* BuildingModel::FindDirectionChange(
    const glm::vec3& direction) const {
  for (const BuildingDirectionChange& row : _buildingDirectionChanges) {
    if (row.AppliesTo(direction)) return &row;
  }
  return nullptr;
}

}  // namespace zor::buildings
