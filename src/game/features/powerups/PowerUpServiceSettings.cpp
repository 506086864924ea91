/*
 * Names the spawn settings' fields and faults an empty list of kinds or a negative time.
 */
#include "game/features/powerups/PowerUpServiceSettings.h"

#include "engine/scene/Fields.h"
#include "game/features/powerups/PowerUpModel.h"

namespace zor::powerups {

void PowerUpServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_models", _models);
  fields.Field("_spawnTime", _spawnTime);
}

void PowerUpServiceSettings::Validate(engine::Fields& faults) {
  if (_models.empty()) faults.Fault("_models", "needs at least one kind to draw");
  // 0 is allowed and makes the service attempt a spawn on every tick.
  if (_spawnTime < 0.0f) faults.Fault("_spawnTime", "must be at least 0");
}

}  // namespace zor::powerups
