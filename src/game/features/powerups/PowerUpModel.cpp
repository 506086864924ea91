/*
 * Names the fields of a pick-up kind, its type with a list of names, and faults a missing
 * template.
 */
#include "game/features/powerups/PowerUpModel.h"

namespace zor::powerups {

void PowerUpModel::Describe(engine::Fields& fields) {
  fields.Field("_prefab", _prefab);
  fields.Field("_type", _type, PowerUpTypeNames());
}

void PowerUpModel::Validate(engine::Fields& faults) {
  if (!_prefab) faults.Fault("_prefab", "needs the template of the pick-up's view");
}

}  // namespace zor::powerups
