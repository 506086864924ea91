/*
 * Holds the tuning values of a battle as one record, read through const getters. The numeric
 * defaults pass Validate, but a freshly made object does not: both model lists, the view settings
 * and the round factors start empty and have to be filled first. Strings, lists and shared
 * pointers are returned by reference, so such a reference must not outlive the record.
 */
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Record.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitViewSettings.h"

namespace zor::units {

// Authored settings of the unit service: the kinds, the wave, the fight and the enemy army.
class UnitServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "UnitServiceSettings";
  // A match lasts at most this many rounds (five hearts a side).
  static constexpr int kMaxRounds = 9;

  void Describe(engine::Fields& f) override;
  // Only reports: no value is corrected here, so the getters go on returning a bad one as it
  // stands.
  void Validate(engine::Fields& f) override;

  // Order matters: entry 0 is the kind every unit starts as and has to be of class WARRIOR, and a
  // lookup by class takes the first match.
  [[nodiscard]] const std::vector<std::shared_ptr<UnitModel>>& UnitModels() const {
    return _unitModels;
  }
  // Unlike the list above, this one may repeat a class without a fault.
  [[nodiscard]] const std::vector<std::shared_ptr<UnitModel>>& EnemyModels() const {
    return _enemyModels;
  }
  // Hands out the shared pointer itself, so a caller that copies it keeps the view settings alive
  // beyond this record.
  [[nodiscard]] const std::shared_ptr<UnitViewSettings>& GetUnitViewSettings() const {
    return _unitViewSettings;
  }
  [[nodiscard]] const std::string& YourUnitsHealthSprite() const { return _yourUnitsHealthSprite; }
  [[nodiscard]] const std::string& EnemyUnitsHealthSprite() const {
    return _enemyUnitsHealthSprite;
  }
  [[nodiscard]] float WaveDuration() const { return _waveDuration; }
  [[nodiscard]] float SpawnTime() const { return _spawnTime; }
  [[nodiscard]] int UnitsPerWave() const { return _unitsPerWave; }
  [[nodiscard]] float UnitSpeed() const { return _unitSpeed; }
  [[nodiscard]] float BumperSpeedMultiplier() const { return _bumperSpeedMultiplier; }
  [[nodiscard]] float CannonSpeedMultiplier() const { return _cannonSpeedMultiplier; }
  [[nodiscard]] float SlowMotionSpeedMultiplier() const { return _slowMotionSpeedMultiplier; }
  [[nodiscard]] float SpeedBumpDuration() const { return _speedBumpDuration; }
  [[nodiscard]] float WallHitPauseDuration() const { return _wallHitPauseDuration; }
  [[nodiscard]] float UnitSpeedWhenExiting() const { return _unitSpeedWhenExiting; }
  [[nodiscard]] float UnitSpeedInFight() const { return _unitSpeedInFight; }
  [[nodiscard]] float MaxFightDuration() const { return _maxFightDuration; }
  [[nodiscard]] float QueueMaxOffset() const { return _queueMaxOffset; }
  [[nodiscard]] float MaxPerFramePositionDelta() const { return _maxPerFramePositionDelta; }
  [[nodiscard]] const std::vector<glm::vec3>& FightMovementVectors() const {
    return _fightMovementVectors;
  }
  // x is the lower end and y the upper one; Validate refuses x above y.
  [[nodiscard]] glm::vec2 MinMaxFightPositionOffset() const { return _minMaxFightPositionOffset; }
  [[nodiscard]] float FightRotationSpeed() const { return _fightRotationSpeed; }
  [[nodiscard]] glm::vec2 PlusMinusEnemies() const { return _plusMinusEnemies; }
  [[nodiscard]] float HealthPowerWeight() const { return _healthPowerWeight; }
  [[nodiscard]] float DamagePowerWeight() const { return _damagePowerWeight; }
  // Has to hold at least kMaxRounds entries, so that the longest match does not run out of
  // factors.
  [[nodiscard]] const std::vector<float>& RoundPowerMultipliers() const {
    return _roundPowerMultipliers;
  }
  [[nodiscard]] float PreviousVictoryPowerMultiplier() const {
    return _previousVictoryPowerMultiplier;
  }
  [[nodiscard]] float PreviousDefeatPowerMultiplier() const {
    return _previousDefeatPowerMultiplier;
  }

  // The largest single movement step the step limit lets through: a step whose squared
  // length is at most the setting passes unchanged, a longer one is cut to the setting.
  [[nodiscard]] float LargestStep() const;

  // Tests and benchmarks build settings in code; the fields are the authored ones.
  std::vector<std::shared_ptr<UnitModel>> _unitModels;
  std::vector<std::shared_ptr<UnitModel>> _enemyModels;
  std::shared_ptr<UnitViewSettings> _unitViewSettings;
  std::string _yourUnitsHealthSprite;
  std::string _enemyUnitsHealthSprite;
  float _waveDuration = 20.0f;
  float _spawnTime = 0.25f;
  int _unitsPerWave = 5;
  float _unitSpeed = 4.0f;
  float _bumperSpeedMultiplier = 1.6f;
  float _cannonSpeedMultiplier = 2.5f;
  float _slowMotionSpeedMultiplier = 0.3f;
  float _speedBumpDuration = 0.6f;
  float _wallHitPauseDuration = 0.25f;
  float _unitSpeedWhenExiting = 5.0f;
  float _unitSpeedInFight = 1.5f;
  float _maxFightDuration = 60.0f;
  float _queueMaxOffset = 0.01f;
  float _maxPerFramePositionDelta = 0.25f;
  std::vector<glm::vec3> _fightMovementVectors;
  glm::vec2 _minMaxFightPositionOffset{0.0f, 0.0f};
  float _fightRotationSpeed = 360.0f;
  glm::vec2 _plusMinusEnemies{2.0f, 2.0f};
  // With these two weights, 10 health and 2 damage count as 10 * 1 + 2 * 3 = 16 power. Neither may
  // be 0, because each also divides an enemy's share.
  float _healthPowerWeight = 1.0f;
  float _damagePowerWeight = 3.0f;
  // Code that builds settings itself has to add 9 entries or more to get past Validate.
  std::vector<float> _roundPowerMultipliers;
  // As factors, this value turns 100 into 110 and the defeat value below turns it into 90.
  float _previousVictoryPowerMultiplier = 1.1f;
  float _previousDefeatPowerMultiplier = 0.9f;
};

}  // namespace zor::units
