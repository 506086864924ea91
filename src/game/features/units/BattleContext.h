#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/scene/Ref.h"

namespace engine {
class Random;
class Scene;
}  // namespace engine
namespace zor::maps {
class Cannon;
class IMapService;
}  // namespace zor::maps

namespace zor::units {

class Unit;
class UnitFightPositionsView;
class UnitServiceSettings;
struct UnitSetup;

// What the unit service's phases share: the service's injected dependencies and the arena's
// line-up. The service owns it and fills it in after its phases were made, so they read it
// only when they act.
struct BattleContext {
  // Null without a map service.
  [[nodiscard]] maps::Cannon* Cannon() const;
  // The world origin without a map service.
  [[nodiscard]] glm::vec3 UnitsExitPoint() const;
  [[nodiscard]] engine::Random& RandomSource() const;
  // The unit's point on its side's line for its class (archers, the others): its FightIndex
  // in `count` equal parts from the line's left end, plus a random offset in x and z. The
  // player attacks, the enemy defends. Draws two numbers.
  [[nodiscard]] glm::vec3 LineUpPoint(const Unit& unit, int count) const;

  engine::Scene* scene = nullptr;  // the service's: its random source, the units' parent
  maps::IMapService* mapService = nullptr;
  UnitServiceSettings* settings = nullptr;
  // What the units made in every phase share; made with the injected dependencies.
  std::shared_ptr<const UnitSetup> unitSetup;
  engine::Ref<UnitFightPositionsView> fightPositions;
};

}  // namespace zor::units
