#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace zor::units {

class Unit;

// The two searches of the fight step in their plain form: the reference FightIndex is checked
// against. Both go by list order, never by nearness or weakness.

// The squared distance both searches compare, written once so the faster index computes it
// the same way, operand for operand.
[[nodiscard]] inline float FightSquaredDistance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Index in `options` of the first unit that is not `unit`, is alive, is wounded unless
// `canTargetFullHealth`, and stands within `unit`'s squared reach; -1 when none does.
[[nodiscard]] int FindTarget(const Unit& unit, const std::vector<std::shared_ptr<Unit>>& options,
                             bool canTargetFullHealth);

// The candidate point (`position` plus each of `movementVectors`, in order) that comes
// closest to any living enemy; the earlier candidate keeps a tie. The world origin when no
// enemy is alive or there are no candidates.
[[nodiscard]] glm::vec3 FindMovementPoint(const glm::vec3& position,
                                          const std::vector<glm::vec3>& movementVectors,
                                          const std::vector<std::shared_ptr<Unit>>& enemies);

}  // namespace zor::units
