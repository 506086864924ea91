/*
 * Binds a unit kind's fields to their authored names and reports the values a fight cannot work
 * with.
 */
#include "game/features/units/UnitModel.h"

#include <string>

namespace zor::units {

namespace {

// Upper limit for a kind's authored health; exactly this value is still accepted.
constexpr float kMaxHealth = 1000000.0f;

}  // namespace

void UnitModel::Describe(engine::Fields& f) {
  f.Field("_prefab", _prefab);
  f.Field("_class", _class, UnitClassNames());
  f.Field("_name", _name);
  f.Field("_health", _health);
  f.Field("_damage", _damage);
  f.Field("_attackRate", _attackRate);
  f.Field("_sqrRange", _sqrRange);
  f.Field("_unitClassDamageMultipliers", _unitClassDamageMultipliers);
}

void UnitModel::Validate(engine::Fields& f) {
  if (_prefab.name.empty()) f.Fault("_prefab", "needs the template of the unit's view");
  if (_health <= 0.0f) f.Fault("_health", "must be above 0 (a unit starts alive)");
  if (_health > kMaxHealth) {
    // The cast to int makes the message read 1000000, where to_string on the float would add six
    // decimals.
    f.Fault("_health", "must be at most " + std::to_string(static_cast<int>(kMaxHealth)) +
                           " (a fight would not end)");
  }
  if (_attackRate <= 0.0f)
    f.Fault("_attackRate", "must be above 0 (the seconds between two attacks)");
  // Zero is allowed here, unlike for health and attack rate.
  if (_sqrRange < 0.0f) f.Fault("_sqrRange", "must not be negative");
}

}  // namespace zor::units
