#include "game/features/units/FightSearch.h"

#include <limits>

#include "game/features/units/Unit.h"

namespace zor::units {
int FindTarget(const Unit& unit, const std::vector<std::shared_ptr<Unit>>& options,
               bool canTargetFullHealth) {
  const glm::vec3 position = unit.Position();
  const float sqrRange = unit.SqrRange();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const Unit& option = *options[i];
    if (&option == &unit || option.Health() <= 0.0f) continue;
    if (!canTargetFullHealth && option.IsAtFullHealth()) continue;
    if (FightSquaredDistance(position, option.Position()) <= sqrRange) return static_cast<int>(i);
  }
  return -1;
}

glm::vec3 FindMovementPoint(const glm::vec3& position,
                            const std::vector<glm::vec3>& movementVectors,
                            const std::vector<std::shared_ptr<Unit>>& enemies) {
  // Positions do not change within a search, so each living enemy's is read once; the
  // comparisons and their order stay those of the candidate-by-enemy walk. Scratch memory
  // only, kept per thread so the search never allocates once warm.
  static thread_local std::vector<glm::vec3> living;
  living.clear();
  for (const std::shared_ptr<Unit>& enemy : enemies) {
    if (enemy->Health() > 0.0f) living.push_back(enemy->Position());
  }
  glm::vec3 best(0.0f);
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const glm::vec3& offset : movementVectors) {
    const glm::vec3 candidate = position + offset;
    for (const glm::vec3& enemyPosition : living) {
      const float distance = FightSquaredDistance(enemyPosition, candidate);
      if (distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace zor::units
