/*
 * Holds the four numbers that one building tier contributes. They start at zero, are set by the
 * four-argument constructor or bound through Describe, and are otherwise only read.
 */
#pragma once

namespace engine {
class Fields;
}

namespace zor::buildings {

// What one tier of a building gives; row Tier - 1 of its model applies.
class BuildingTierBonuses {
 public:
  // Leaves the values at zero, so a list can make a row first and Describe can bind it afterwards.
  BuildingTierBonuses() = default;
  BuildingTierBonuses(float cooldown, float healthBonus, float damageBonus, int tokensBonus)
      : _cooldown(cooldown),
        _healthBonus(healthBonus),
        _damageBonus(damageBonus),
        _tokensBonus(tokensBonus) {}

  void Describe(engine::Fields& fields);

  [[nodiscard]] float Cooldown() const { return _cooldown; }
  [[nodiscard]] float HealthBonus() const { return _healthBonus; }
  [[nodiscard]] float DamageBonus() const { return _damageBonus; }
  [[nodiscard]] int TokensBonus() const { return _tokensBonus; }

 private:
  float _cooldown = 0.0f;
  float _healthBonus = 0.0f;
  float _damageBonus = 0.0f;
  int _tokensBonus = 0;
};

}  // namespace zor::buildings
