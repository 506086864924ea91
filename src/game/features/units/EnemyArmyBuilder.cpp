/*
 * Creates the enemy army in two passes over one list. The first makes the units and numbers them
 * along their lines; the second needs the final counts to share out the power and place them. Both
 * the army's size and its power are taken from the wave list, so that list must be complete before
 * Build runs.
 */
#include "game/features/units/EnemyArmyBuilder.h"

#include <algorithm>
#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "game/features/units/BattleContext.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/units/UnitView.h"

namespace zor::units {

EnemyArmyBuilder::EnemyArmyBuilder(Armies& armies, const BattleContext& context)
    : _armies(armies), _context(context) {}

void EnemyArmyBuilder::Build(int round, bool previousRoundWon) {
  const UnitServiceSettings& settings = *_context.settings;
  engine::Random& random = _context.RandomSource();
  const glm::vec2 spread = settings.PlusMinusEnemies();
  const float draw = random.NextFloat(-spread.x, spread.y + 1.0f);
  const float count = static_cast<float>(_armies.waveUnits.size()) + draw;
  const std::vector<std::shared_ptr<UnitModel>>& models = settings.EnemyModels();
  Armies::UnitList& enemies = _armies.enemyUnits;
  int archers = 0;
  int others = 0;
  // The count is fractional and the loop rounds it up: 10 wave units and a draw of -1.5 give 8.5,
  // so 9 enemies. A count of zero or below gives none.
  for (int spawned = 0; static_cast<float>(spawned) < count; ++spawned) {
    const std::shared_ptr<UnitModel>& model =
        models[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(models.size())))];
    const std::shared_ptr<Unit> enemy =
        Unit::Create(_context.unitSetup, model, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                     false, settings.EnemyUnitsHealthSprite());
    enemies.push_back(enemy);
    if (UnitView* view = enemy->View()) {
      view->SetRotation(engine::EulerRotation(glm::vec3(0.0f, 180.0f, 0.0f)));
      view->SetRigidbodyPositionLocked(true);
    }
    // Archers and the others stand on separate lines, so each group is numbered from 0.
    enemy->SetFightIndex(enemy->IsRanged() ? archers++ : others++);
  }

  const float power = EnemyPower(round, previousRoundWon);
  if (enemies.empty()) return;
  const float share = power / static_cast<float>(enemies.size());
  for (const std::shared_ptr<Unit>& enemy : enemies) {
    const float split = random.NextFloat(0.3f, 0.7f);
    // Dividing by the weights undoes CalculatePower, so the split never changes a unit's power. A
    // share of 10 split at 0.4, with weights of 0.5 for health and 2 for damage, gives health 8
    // and damage 3, and 8 * 0.5 + 3 * 2 is 10 again.
    enemy->SetHealth(share * split / settings.HealthPowerWeight());
    enemy->SetDamage(share * (1.0f - split) / settings.DamagePowerWeight());
    UnitView* view = enemy->View();
    if (view != nullptr) view->UpdateScale(enemy->Health());
    enemy->HandleFightStarted();
    const glm::vec3 point = _context.LineUpPoint(*enemy, enemy->IsRanged() ? archers : others);
    if (view != nullptr) view->SetPosition(point);
  }
}

float EnemyArmyBuilder::EnemyPower(int round, bool previousRoundWon) const {
  const UnitServiceSettings& settings = *_context.settings;
  const std::vector<float>& roundMultipliers = settings.RoundPowerMultipliers();
  // Round 1 reads entry 0 and rounds past the table reuse its last entry: with 5 entries, round 8
  // reads entry 4. The table must not be empty, since size() - 1 would wrap around.
  const std::size_t roundIndex =
      std::min(static_cast<std::size_t>(std::max(round - 1, 0)), roundMultipliers.size() - 1);
  float power = CalculatePower(_armies.waveUnits) * roundMultipliers[roundIndex];
  if (round >= 2) {
    power *= previousRoundWon ? settings.PreviousVictoryPowerMultiplier()
                              : settings.PreviousDefeatPowerMultiplier();
  }
  return power;
}

float EnemyArmyBuilder::CalculatePower(const Armies::UnitList& units) const {
  const UnitServiceSettings& settings = *_context.settings;
  float power = 0.0f;
  for (const std::shared_ptr<Unit>& unit : units) {
    power += unit->Damage() * settings.DamagePowerWeight() +
             unit->Health() * settings.HealthPowerWeight();
  }
  return power;
}

}  // namespace zor::units
