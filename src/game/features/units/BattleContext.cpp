/*
 * Answers what the phases ask of the shared dependencies and turns a unit's fight index into a
 * place on its line. A missing map service or line-up view falls back to null or the origin,
 * whereas a missing random source throws. The settings pointer is read unchecked, so it must be
 * set before a line-up point is asked for.
 */
#include "game/features/units/BattleContext.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/features/map/IMapService.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitFightPositionsView.h"
#include "game/features/units/UnitServiceSettings.h"

namespace zor::units {

maps::Cannon* BattleContext::Cannon() const {
  return mapService != nullptr ? mapService->Cannon() : nullptr;
}

glm::vec3 BattleContext::UnitsExitPoint() const {
  return mapService != nullptr ? mapService->UnitsExitPoint() : glm::vec3(0.0f);
}

engine::Random& BattleContext::RandomSource() const {
  if (scene == nullptr || scene->Context().random == nullptr) {
    throw std::logic_error("UnitService needs the scene's random source");
  }
  return *scene->Context().random;
}

glm::vec3 BattleContext::LineUpPoint(const Unit& unit, int count) const {
  const bool ranged = unit.IsRanged();
  glm::vec3 left(0.0f);
  glm::vec3 right(0.0f);
  if (const UnitFightPositionsView* positions = fightPositions.Get()) {
    if (unit.IsYours()) {
      left = ranged ? positions->AttackerRangedLeft() : positions->AttackerMeleeLeft();
      right = ranged ? positions->AttackerRangedRight() : positions->AttackerMeleeRight();
    } else {
      left = ranged ? positions->DefenderRangedLeft() : positions->DefenderMeleeLeft();
      right = ranged ? positions->DefenderRangedRight() : positions->DefenderMeleeRight();
    }
  }
  // With a count of 4, indices 0 to 3 stand at 0, 0.25, 0.5 and 0.75, so the right end itself
  // stays free. The count must be above zero: 0 / 0 gives a NaN that clamp lets through.
  const float t =
      std::clamp(static_cast<float>(unit.FightIndex()) / static_cast<float>(count), 0.0f, 1.0f);
  const glm::vec2 offsets = settings->MinMaxFightPositionOffset();
  engine::Random& random = RandomSource();
  const float rx = random.NextFloat(offsets.x, offsets.y);
  const float rz = random.NextFloat(offsets.x, offsets.y);
  return {left.x + (right.x - left.x) * t + rx, left.y + (right.y - left.y) * t,
          left.z + (right.z - left.z) * t + rz};
}

}  // namespace zor::units
