#pragma once

#include "game/features/units/Armies.h"

namespace zor::units {

struct BattleContext;

// Raises the enemy army at the end of a wave: about as many units as the wave list, of random
// enemy kinds, standing on the enemy's line-up, with the wave list's power scaled for the
// round shared out among them, each with its own random split of health and damage.
class EnemyArmyBuilder {
 public:
  EnemyArmyBuilder(Armies& armies, const BattleContext& context);
  EnemyArmyBuilder(const EnemyArmyBuilder&) = delete;
  EnemyArmyBuilder& operator=(const EnemyArmyBuilder&) = delete;

  // Fills the enemy list, which must be empty; the round counts from 1.
  void Build(int round, bool previousRoundWon);
  // Health and damage by their power weights, summed over the army.
  [[nodiscard]] float CalculatePower(const Armies::UnitList& units) const;

 private:
  [[nodiscard]] float EnemyPower(int round, bool previousRoundWon) const;

  Armies& _armies;
  const BattleContext& _context;
};

}  // namespace zor::units
