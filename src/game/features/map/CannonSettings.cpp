/*
 * Binds the queue's shape to its authored names and rejects a negative corner index.
 */
#include "game/features/map/CannonSettings.h"

#include "engine/scene/Fields.h"

namespace zor::maps {

void CannonSettings::Describe(engine::Fields& fields) {
  fields.Field("_queueDirection", _queueDirection);
  fields.Field("_queueEulerRotation", _queueEulerRotation);
  fields.Field("_threshold", _threshold);
  fields.Field("_queueOtherDirection", _queueOtherDirection);
  fields.Field("_queueOtherEulerRotation", _queueOtherEulerRotation);
}

void CannonSettings::Validate(engine::Fields& faults) {
  // With 0 the queue turns right at its start; with -1, place 0 would already be shifted off the
  // start point.
  if (_threshold < 0) faults.Fault("_threshold", "must be 0 or more");
}

}  // namespace zor::maps
