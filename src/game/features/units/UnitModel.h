/*
 * Holds the authored numbers of one unit kind: its view template, class, name, fighting values and
 * damage factors against other classes. Describe ties the private fields to the authored data and
 * Validate judges them; the rest only reads. Units hold their kind through a shared pointer, so a
 * change to a model would reach every unit that shares it.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"
#include "game/features/units/UnitClass.h"
#include "game/features/units/UnitClassDamageMultiplier.h"

namespace zor::units {

// One authored unit kind. Read-only at run time.
class UnitModel : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "UnitModel";

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  // Template of the unit's scene object; its root carries a UnitView.
  [[nodiscard]] const engine::TemplateRef& Prefab() const { return _prefab; }
  [[nodiscard]] UnitClass Class() const { return _class; }
  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] float Health() const { return _health; }
  [[nodiscard]] float Damage() const { return _damage; }
  // Seconds between two attacks.
  [[nodiscard]] float AttackRate() const { return _attackRate; }
  // Squared reach.
  [[nodiscard]] float SqrRange() const { return _sqrRange; }
  // Returns a reference into the model, so it must not be kept longer than the model itself.
  [[nodiscard]] const std::vector<UnitClassDamageMultiplier>& UnitClassDamageMultipliers() const {
    return _unitClassDamageMultipliers;
  }

 private:
  engine::TemplateRef _prefab;
  UnitClass _class = UnitClass::WARRIOR;
  std::string _name;
  // The zero defaults of health and attack rate fail Validate on purpose of its rules, so a usable
  // kind has to set both.
  float _health = 0.0f;
  float _damage = 0.0f;
  float _attackRate = 0.0f;
  float _sqrRange = 0.0f;
  std::vector<UnitClassDamageMultiplier> _unitClassDamageMultipliers;
};

}  // namespace zor::units
