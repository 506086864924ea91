#pragma once

#include <string>

#include "framework/ui/SliderUIView.h"

namespace zor::core {

class ZorTimer;

// A slider with a second fill that trails the bar: on a fall the bar drops at once and the
// trail (in the fall picture) shrinks after it; on a rise the trail (in the rise picture)
// jumps ahead and the bar grows into it. The animation runs on the framework's timers.
class AnimatedSliderUIView : public SliderUIView {
 public:
  void Describe(engine::Fields& fields) override;
  void OnDestroy() override;

  using SliderUIView::SetValue;
  void SetValue(float value, bool shouldAnimate);

  [[nodiscard]] float AnimationDuration() const { return _animationDuration; }

 private:
  void StopAnimation();

  engine::Ref<engine::ui::Image> _animatedFill;
  float _animationDuration = 0.2f;
  std::string _positiveFillAnimationSprite;
  std::string _negativeFillAnimationSprite;
  ZorTimer* _animation = nullptr;
};

}  // namespace zor::core
