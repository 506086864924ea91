#pragma once

#include "engine/scene/Fields.h"
#include "game/features/units/UnitClass.h"

namespace zor::units {

// The factor an attacker's damage gets against targets of one class; authored in a unit model.
class UnitClassDamageMultiplier {
 public:
  UnitClassDamageMultiplier() = default;
  UnitClassDamageMultiplier(UnitClass unitClass, float damageMultiplier)
      : _unitClass(unitClass), _damageMultiplier(damageMultiplier) {}

  [[nodiscard]] UnitClass GetUnitClass() const { return _unitClass; }
  [[nodiscard]] float DamageMultiplier() const { return _damageMultiplier; }

  void Describe(engine::Fields& f) {
    f.Field("_unitClass", _unitClass, UnitClassNames());
    f.Field("_damageMultiplier", _damageMultiplier);
  }

 private:
  UnitClass _unitClass = UnitClass::WARRIOR;
  float _damageMultiplier = 1.0f;
};

}  // namespace zor::units
