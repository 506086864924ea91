/*
 * Binds the building settings to the field names of their record and reports values that would
 * break the offers, the views or the merging of tiers.
 */
#include "game/features/buildings/BuildingServiceSettings.h"

#include "engine/scene/Fields.h"
#include "game/features/buildings/models/BuildingModel.h"

namespace zor::buildings {

void BuildingServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_bumperModels", _bumperModels);
  fields.Field("_buildingModels", _buildingModels);
  fields.Field("_buildingViewSettings", _buildingViewSettings);
  fields.Field("_buildingPlacementMaxDistance", _buildingPlacementMaxDistance);
  fields.Field("_buildingsYPosition", _buildingsYPosition);
  fields.Field("_maxTier", _maxTier);
  fields.Field("_greenMaterial", _greenMaterial);
  fields.Field("_redMaterial", _redMaterial);
}

void BuildingServiceSettings::Validate(engine::Fields& faults) {
  // The weighted draw has no model to fall back on in an empty pool.
  if (_bumperModels.empty())
    faults.Fault("_bumperModels", "the bumper offer pool must not be empty");
  if (_buildingModels.empty())
    faults.Fault("_buildingModels", "the building offer pool must not be empty");
  if (!_buildingViewSettings) faults.Fault("_buildingViewSettings", "missing");
  // A building starts at tier 1, so a smaller limit would lie below the tier of a new building.
  if (_maxTier < 1) faults.Fault("_maxTier", "must be at least 1");
  // Zero is accepted. The value is a squared distance, so the default 0.5 reaches about 0.71
  // units.
  if (_buildingPlacementMaxDistance < 0.0f)
    faults.Fault("_buildingPlacementMaxDistance", "must be at least 0");
}

}  // namespace zor::buildings
