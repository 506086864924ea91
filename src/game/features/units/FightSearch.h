#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace zor::units {

class Unit;

// The two searches of the fight step, each in one place so a faster version can be checked
// against them. Both go by list order, never by nearness or weakness.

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
