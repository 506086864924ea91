#pragma once

#include <functional>
#include <memory>

#include "framework/core/Event.h"
#include "framework/core/IZorService.h"
#include "game/features/units/UnitClass.h"

namespace engine {
class GameObject;
}

namespace zor::units {

class Unit;
class UnitModel;
class UnitFightPositionsView;

// The battle side of a match: waves on the board, the walk to the line-up, fights, rounds
// and hearts. The events and the economy slot live here, shared by the service and its mock.
// Units are shared objects: a handler may keep the unit an event carries; once the service
// drops it, its view is gone (check Unit::View before touching it).
class IUnitService : public zor::core::IZorService {
 public:
  using UnitEvent = zor::core::Event<const std::shared_ptr<Unit>&>;
  using UnitAmountEvent = zor::core::Event<const std::shared_ptr<Unit>&, float>;

  // Stores the scene's line-up points; called once by the installer after injection.
  virtual void Init(UnitFightPositionsView* unitFightPositionsView) = 0;
  virtual void Run() = 0;
  // Begins a match: five hearts a side, round 1, the first wave.
  virtual void StartFight() = 0;
  virtual void StartWave() = 0;
  // Adds one base unit to the player's army (a spawner hit, the unit card).
  virtual std::shared_ptr<Unit> SpawnUnit() = 0;
  // Abandons the match: a lost round and a lost match, no heart taken.
  virtual void Surrender() = 0;
  // The first of the player's kinds of that class, or null.
  [[nodiscard]] virtual std::shared_ptr<UnitModel> FindModelByClass(UnitClass unitClass) const = 0;
  // The first base unit on the board (or walking to the line-up), or null.
  [[nodiscard]] virtual std::shared_ptr<Unit> GetFirstBaseUnit() const = 0;

  // Player's units spawned since the current wave began, spawner additions included.
  [[nodiscard]] virtual int NumberOfUnits() const = 0;
  [[nodiscard]] virtual int YourHearts() const = 0;
  [[nodiscard]] virtual int EnemyHearts() const = 0;
  [[nodiscard]] virtual int CurrentRound() const = 0;
  virtual void SetCurrentRound(int round) = 0;
  // Over the queue, the unit in flight, the board and the line-up.
  [[nodiscard]] virtual float YourUnitsTotalHealth() const = 0;
  [[nodiscard]] virtual float YourUnitsTotalDamage() const = 0;
  [[nodiscard]] virtual float EnemyUnitsTotalHealth() const = 0;
  [[nodiscard]] virtual float EnemyUnitsTotalDamage() const = 0;
  // Board movement is slowed while a building is dragged.
  [[nodiscard]] virtual bool IsSlowMotionOn() const = 0;
  virtual void SetIsSlowMotionOn(bool value) = 0;
  // The "Units" object every unit view stands under, null before injection; it is the
  // service's scene's.
  [[nodiscard]] virtual engine::GameObject* UnitsParent() const = 0;

  // Filled by the building service with its economy-building counter; never called here:
  // `units->GetNumberOfEconomyBuildings() = [this] { return ...; };`
  std::function<int()>& GetNumberOfEconomyBuildings() { return _getNumberOfEconomyBuildings; }
  // After the unit was counted and handed to the cannon queue.
  UnitEvent& OnUnitSpawned() { return _onUnitSpawned; }
  // After the new view replaced the old one, before health and damage grow.
  UnitEvent& OnUnitClassChanged() { return _onUnitClassChanged; }
  // Bonus health in the wave, or a heal in the fight (with the amount asked for).
  UnitAmountEvent& OnUnitHealthAdded() { return _onUnitHealthAdded; }
  UnitAmountEvent& OnUnitDamageAdded() { return _onUnitDamageAdded; }
  // Seconds left minus 0.5: when the wave starts, then about once a second.
  zor::core::Event<float>& OnWaveTimerChanged() { return _onWaveTimerChanged; }
  // Every unit gathered and the enemy army placed; the army is still walking.
  zor::core::Event<>& OnWaveEnded() { return _onWaveEnded; }
  // At the end of StartWave, after the army was spawned.
  zor::core::Event<>& OnRoundStarted() { return _onRoundStarted; }
  // When a match begins, before the first wave.
  zor::core::Event<>& OnFightStarted() { return _onFightStarted; }
  // After the round's hearts were counted and the fight lists emptied; Surrender: false.
  zor::core::Event<bool>& OnRoundEnded() { return _onRoundEnded; }
  // When the match ends, last of all; Surrender: false.
  zor::core::Event<bool>& OnFightEnded() { return _onFightEnded; }
  // A unit was taken from the front of the queue, just before the cannon fires.
  zor::core::Event<>& OnCannonShoot() { return _onCannonShoot; }
  // A unit begins its wall-slam pause.
  UnitEvent& OnWallHit() { return _onWallHit; }
  // After a preset bumper turned a unit and its speed multiplier was set.
  UnitEvent& OnPresetBumperHit() { return _onPresetBumperHit; }
  // A unit's health reached 0 in the fight, before it leaves its list.
  UnitEvent& OnUnitDied() { return _onUnitDied; }
  // A placed bumper turned a unit.
  UnitEvent& OnBumperHit() { return _onBumperHit; }
  // A unit is about to take an attack's damage in the fight (heals are not attacks).
  UnitEvent& OnUnitAttacked() { return _onUnitAttacked; }
  // SpawnUnit added a unit to the army (a spawner, the unit card); not the wave's own army.
  UnitEvent& OnUnitAdded() { return _onUnitAdded; }

 private:
  std::function<int()> _getNumberOfEconomyBuildings;
  UnitEvent _onUnitSpawned;
  UnitEvent _onUnitClassChanged;
  UnitAmountEvent _onUnitHealthAdded;
  UnitAmountEvent _onUnitDamageAdded;
  zor::core::Event<float> _onWaveTimerChanged;
  zor::core::Event<> _onWaveEnded;
  zor::core::Event<> _onRoundStarted;
  zor::core::Event<> _onFightStarted;
  zor::core::Event<bool> _onRoundEnded;
  zor::core::Event<bool> _onFightEnded;
  zor::core::Event<> _onCannonShoot;
  UnitEvent _onWallHit;
  UnitEvent _onPresetBumperHit;
  UnitEvent _onBumperHit;
  UnitEvent _onUnitAttacked;
  UnitEvent _onUnitAdded;
  UnitEvent _onUnitDied;
};

}  // namespace zor::units
