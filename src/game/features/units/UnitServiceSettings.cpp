/*
 * Names the unit service's authored fields and checks that their values can carry a match.
 * Describe passes the stored fields out by name, and Validate tests them with no early return, so
 * one pass can report several faults. LargestStep then derives a bound on movement from one of the
 * checked fields and relies on it being in range.
 */
#include "game/features/units/UnitServiceSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Fields.h"

namespace zor::units {

// A member and its name here belong together, and Validate reports faults under the same names, so
// a rename has to touch both methods.
void UnitServiceSettings::Describe(engine::Fields& f) {
  f.Field("_unitModels", _unitModels);
  f.Field("_enemyModels", _enemyModels);
  f.Field("_unitViewSettings", _unitViewSettings);
  f.Field("_yourUnitsHealthSprite", _yourUnitsHealthSprite);
  f.Field("_enemyUnitsHealthSprite", _enemyUnitsHealthSprite);
  f.Field("_waveDuration", _waveDuration);
  f.Field("_spawnTime", _spawnTime);
  f.Field("_unitsPerWave", _unitsPerWave);
  f.Field("_unitSpeed", _unitSpeed);
  f.Field("_bumperSpeedMultiplier", _bumperSpeedMultiplier);
  f.Field("_cannonSpeedMultiplier", _cannonSpeedMultiplier);
  f.Field("_slowMotionSpeedMultiplier", _slowMotionSpeedMultiplier);
  f.Field("_speedBumpDuration", _speedBumpDuration);
  f.Field("_wallHitPauseDuration", _wallHitPauseDuration);
  f.Field("_unitSpeedWhenExiting", _unitSpeedWhenExiting);
  f.Field("_unitSpeedInFight", _unitSpeedInFight);
  f.Field("_maxFightDuration", _maxFightDuration);
  f.Field("_queueMaxOffset", _queueMaxOffset);
  f.Field("_maxPerFramePositionDelta", _maxPerFramePositionDelta);
  f.Field("_fightMovementVectors", _fightMovementVectors);
  f.Field("_minMaxFightPositionOffset", _minMaxFightPositionOffset);
  f.Field("_fightRotationSpeed", _fightRotationSpeed);
  f.Field("_plusMinusEnemies", _plusMinusEnemies);
  f.Field("_healthPowerWeight", _healthPowerWeight);
  f.Field("_damagePowerWeight", _damagePowerWeight);
  f.Field("_roundPowerMultipliers", _roundPowerMultipliers);
  f.Field("_previousVictoryPowerMultiplier", _previousVictoryPowerMultiplier);
  f.Field("_previousDefeatPowerMultiplier", _previousDefeatPowerMultiplier);
}

void UnitServiceSettings::Validate(engine::Fields& f) {
  // The empty test comes first because front() on an empty vector is undefined. The branch below
  // can then read the class without a null check of its own.
  if (_unitModels.empty() || _unitModels.front() == nullptr) {
    f.Fault("_unitModels", "needs at least one model (entry 0 is the kind every unit starts as)");
  } else if (_unitModels.front()->Class() != UnitClass::WARRIOR) {
    f.Fault("_unitModels[0]", "must be of class WARRIOR, the base kind");
  }
  // The game finds a kind by its class, first match: a second model of a class is never used.
  for (std::size_t i = 1; i < _unitModels.size(); ++i) {
    // The null test on entry i sits in the loop condition, so a null entry is compared with
    // nothing.
    for (std::size_t j = 0; j < i && _unitModels[i] != nullptr; ++j) {
      if (_unitModels[j] == nullptr || _unitModels[j]->Class() != _unitModels[i]->Class()) continue;
      f.Fault("_unitModels[" + std::to_string(i) + "]",
              "a second model of class " +
                  std::string(UnitClassNames()[static_cast<std::size_t>(_unitModels[i]->Class())]) +
                  " (the first is _unitModels[" + std::to_string(j) +
                  "]); only the first is ever used");
      // Stops at the earliest match, so a duplicate gets one fault. If entries 0, 2 and 3 share a
      // class, 2 and 3 are both reported against 0.
      break;
    }
  }
  if (_enemyModels.empty()) f.Fault("_enemyModels", "needs at least one model");
  if (_unitViewSettings == nullptr) f.Fault("_unitViewSettings", "needs the unit view settings");
  if (_healthPowerWeight == 0.0f)
    f.Fault("_healthPowerWeight", "must not be 0 (it divides an enemy's share)");
  if (_damagePowerWeight == 0.0f)
    f.Fault("_damagePowerWeight", "must not be 0 (it divides an enemy's share)");
  if (static_cast<int>(_roundPowerMultipliers.size()) < kMaxRounds) {
    f.Fault("_roundPowerMultipliers", "needs at least " + std::to_string(kMaxRounds) +
                                          " entries (a match can reach round " +
                                          std::to_string(kMaxRounds) + ")");
  }
  // Equal ends pass, as the default of 0 and 0 does.
  if (_minMaxFightPositionOffset.x > _minMaxFightPositionOffset.y) {
    f.Fault("_minMaxFightPositionOffset", "min must not be above max");
  }
  // LargestStep takes the square root of this value, and a negative one would make that NaN.
  if (_maxPerFramePositionDelta <= 0.0f) f.Fault("_maxPerFramePositionDelta", "must be above 0");
  if (_maxFightDuration <= 0.0f) f.Fault("_maxFightDuration", "must be above 0");
}

// An uncut step can be as long as the root, a cut one is as long as the setting, and the larger of
// the two is the bound. With 0.25, a step of 0.5 passes and one of 0.6 is cut to 0.25, so the
// result is 0.5. With 4, the root is 2 but a cut step is 4 long, so the result is 4.
float UnitServiceSettings::LargestStep() const {
  return std::max(std::sqrt(_maxPerFramePositionDelta), _maxPerFramePositionDelta);
}

}  // namespace zor::units
