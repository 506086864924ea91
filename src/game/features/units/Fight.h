#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/features/units/Armies.h"
#include "game/features/units/FightIndex.h"
#include "game/features/units/FightSide.h"

namespace zor::units {

struct BattleContext;
class IUnitService;
class Unit;
class UnitView;

// The fight between the fight list and the enemy list. Each step the player's side acts
// first, then the enemy's: a unit attacks (a priest heals) the first unit in its reach, or
// walks towards the nearest enemy. A unit whose health runs out leaves its list at once; the
// side left empty loses the round. Raises attacks and deaths on the service's events.
class Fight {
 public:
  // For the player.
  enum class Outcome { kGoingOn, kWon, kLost };

  Fight(Armies& armies, const BattleContext& context, IUnitService& events);
  Fight(const Fight&) = delete;
  Fight& operator=(const Fight&) = delete;

  // Lets both lines' bodies move and starts the fight's clock.
  void Start();
  // One step of both sides; past the fight's time limit the round is lost.
  Outcome Step(float deltaTime);
  // The round's winners leave (the fallen units' views remove themselves after their death
  // animation) and both lists empty.
  void End(bool youWon);

  // The attacker's factor against the target's class: its first matching entry, else 1.
  [[nodiscard]] static float DamageMultiplier(const Unit& attacker, const Unit& target);

 private:
  Outcome OneTeamTick(FightSide& side, const FightIndex& sideIndex, FightSide& enemies,
                      const FightIndex& enemiesIndex, float deltaTime);
  void MoveInFight(const glm::vec3& position, UnitView& view, const FightIndex& enemiesIndex,
                   float deltaTime);
  // Takes the unit out of its side; the outcome when that emptied the side.
  Outcome Fall(const std::shared_ptr<Unit>& unit);

  Armies& _armies;
  const BattleContext& _context;
  IUnitService& _events;
  // Both sides as the step found them, and the units that fell during it, kept alive until
  // the next step because the snapshots still point at them.
  FightSide _fightSide;
  FightSide _enemySide;
  FightIndex _fightUnitsIndex;
  FightIndex _enemyUnitsIndex;
  Armies::UnitList _fallenThisStep;
  float _fightTime = 0.0f;
};

}  // namespace zor::units
