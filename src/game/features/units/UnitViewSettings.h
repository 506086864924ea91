/*
 * Holds the authored values for unit views behind getters that only read. Describe fills the
 * private fields by name and Validate then judges them, so code that uses the record should read
 * it after both. No getter computes anything.
 */
#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "engine/content/Record.h"

namespace zor::units {

// How unit views grow with health and in the arena, how long they flash, and the team
// colours of their bases.
class UnitViewSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "UnitViewSettings";

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  [[nodiscard]] float MinScaleMultiplier() const { return _minScaleMultiplier; }
  [[nodiscard]] float MaxScaleMultiplier() const { return _maxScaleMultiplier; }
  [[nodiscard]] float HealthScaleMultiplierLimit() const { return _healthScaleMultiplierLimit; }
  [[nodiscard]] float FightFlashDuration() const { return _fightFlashDuration; }
  [[nodiscard]] float WaveFlashDuration() const { return _waveFlashDuration; }
  [[nodiscard]] float FightScaleMultiplier() const { return _fightScaleMultiplier; }
  // The colours come back as references into this record, so a caller that keeps one must not
  // outlive the record.
  [[nodiscard]] const glm::vec4& YourTeamColor() const { return _yourTeamColor; }
  [[nodiscard]] const glm::vec4& EnemyTeamColor() const { return _enemyTeamColor; }

 private:
  // With these starting values no multiplier changes a size, both colours have all four components
  // at 1, and Validate finds no fault.
  float _minScaleMultiplier = 1.0f;
  float _maxScaleMultiplier = 1.0f;
  float _healthScaleMultiplierLimit = 1.0f;
  float _fightFlashDuration = 0.1f;
  float _waveFlashDuration = 0.1f;
  float _fightScaleMultiplier = 1.0f;
  glm::vec4 _yourTeamColor{1.0f};
  glm::vec4 _enemyTeamColor{1.0f};
};

}  // namespace zor::units
