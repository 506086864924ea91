/*
 * Names the map settings' fields for the content system and faults values the map cannot work
 * with.
 */
#include "game/features/map/MapServiceSettings.h"

#include "engine/scene/Fields.h"

namespace zor::maps {

void MapServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_mouseCellMaxSqrWorldDistance", _mouseCellMaxSqrWorldDistance);
  fields.Field("_cannonSettings", _cannonSettings);
}

void MapServiceSettings::Validate(engine::Fields& faults) {
  // The negated comparison also faults NaN, which a plain `<= 0.0f` test would let through.
  if (!(_mouseCellMaxSqrWorldDistance > 0.0f)) {
    faults.Fault("_mouseCellMaxSqrWorldDistance", "must be greater than 0");
  }
  if (_cannonSettings == nullptr) faults.Fault("_cannonSettings", "needs a CannonSettings");
}

}  // namespace zor::maps
