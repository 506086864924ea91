/*
 * Extends the common effect record with an authored flight time, which the view reads through its
 * pool's settings each time an effect starts.
 */
#pragma once

#include <string_view>

#include "game/features/ui/effects/UIEffectSettings.h"

namespace zor::ui {

class EconomyBuildingTokensAddedEffectUIViewSettings : public UIEffectSettings {
 public:
  static constexpr std::string_view kRecordType = "EconomyBuildingTokensAddedEffectUIViewSettings";

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  // Seconds the text takes to fly to the token counter.
  [[nodiscard]] float AnimationDuration() const { return _animationDuration; }
  // Does not check the value; only Validate faults one that is not above 0.
  void SetAnimationDuration(float duration) { _animationDuration = duration; }

 private:
  float _animationDuration = 0.5f;
};

}  // namespace zor::ui
