/*
 * Moves two fill images to a new value at different speeds. SetValue compares the new value with
 * the stored one to choose which image jumps to the target and which is animated, stops any
 * earlier animation, then starts a new one or sets the second image directly. The running
 * animation is shared state, so both a new value and destruction go through StopAnimation.
 */
#include "framework/ui/AnimatedSliderUIView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/core/ZorCoroutineRunner.h"

namespace zor::core {

void AnimatedSliderUIView::Describe(engine::Fields& fields) {
  SliderUIView::Describe(fields);
  fields.Field("_animatedFill", _animatedFill);
  fields.Field("_animationDuration", _animationDuration);
  fields.Field("_positiveFillAnimationSprite", _positiveFillAnimationSprite);
  fields.Field("_negativeFillAnimationSprite", _negativeFillAnimationSprite);
  if (fields.IsReading() && _animationDuration < 0.0f)
    fields.Fault("_animationDuration", "must not be negative");
}

void AnimatedSliderUIView::OnDestroy() { StopAnimation(); }

void AnimatedSliderUIView::SetValue(float value, bool shouldAnimate) {
  // Must be read before _value is overwritten below; an equal value counts as a rise. Falling from
  // 80 to 50 of 100 sets _fill to 0.5 at once and moves _animatedFill down to 0.5.
  const bool falling = value < _value;
  engine::Ref<engine::ui::Image> moving = falling ? _animatedFill : _fill;
  engine::ui::Image* setAtOnce = falling ? _fill.Get() : _animatedFill.Get();
  if (engine::ui::Image* trail = _animatedFill.Get()) {
    trail->SetSprite(falling ? _negativeFillAnimationSprite : _positiveFillAnimationSprite);
  }
  _value = value;
  const float target = value / _maxValue;
  if (setAtOnce != nullptr) setAtOnce->SetFillAmount(target);
  // An animation still running would later pull its image back to an older target.
  StopAnimation();
  if (shouldAnimate && moving) {
    // Starting from the fill on screen lets an interrupted animation carry on without a jump.
    const float start = moving->FillAmount();
    _animation = ZorCoroutineRunner::Run(
        this, _animationDuration,
        [this, moving, start, target](float progress) {
          // The image can be destroyed while the animation runs.
          if (!moving) {
            StopAnimation();
            return;
          }
          moving->SetFillAmount(start + std::clamp(progress, 0.0f, 1.0f) * (target - start));
        },
        [moving, target] {
          if (moving) moving->SetFillAmount(target);
        });
  } else if (moving) {
    moving->SetFillAmount(target);
  }
  _onValueChanged.Invoke(value);
}

void AnimatedSliderUIView::StopAnimation() {
  if (_animation != nullptr) _animation->Stop(this);
  _animation = nullptr;
}

}  // namespace zor::core
