#pragma once

#include <string_view>

#include "engine/content/Record.h"

namespace zor::units {

// How unit views grow with health and how long they flash.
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

  void Set(float minScale, float maxScale, float healthLimit, float fightFlash, float waveFlash) {
    _minScaleMultiplier = minScale;
    _maxScaleMultiplier = maxScale;
    _healthScaleMultiplierLimit = healthLimit;
    _fightFlashDuration = fightFlash;
    _waveFlashDuration = waveFlash;
  }

 private:
  float _minScaleMultiplier = 1.0f;
  float _maxScaleMultiplier = 1.0f;
  float _healthScaleMultiplierLimit = 1.0f;
  float _fightFlashDuration = 0.1f;
  float _waveFlashDuration = 0.1f;
};

}  // namespace zor::units
