/*
 * Hands the four values of one building tier to engine::Fields, each under the name of its own
 * member.
 */
#include "game/features/buildings/models/BuildingTierBonuses.h"

#include "engine/scene/Fields.h"

namespace zor::buildings {

void BuildingTierBonuses::Describe(engine::Fields& fields) {
  fields.Field("_cooldown", _cooldown);
  fields.Field("_healthBonus", _healthBonus);
  fields.Field("_damageBonus", _damageBonus);
  fields.Field("_tokensBonus", _tokensBonus);
}

}  // namespace zor::buildings
