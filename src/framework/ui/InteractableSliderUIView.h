#pragma once

#include "framework/ui/SliderUIView.h"

namespace zor::core {

class SliderHandleUIView;

// A slider the player can drag by its handle.
class InteractableSliderUIView : public SliderUIView {
 public:
  void Describe(engine::Fields& fields) override;

  // As the base, and moves the handle to value / maximum.
  void SetValue(float value) override;
  // From a drag: value := maximum x t, fill := t; the handle is where the pointer put it.
  void SetValueFromHandle(float t);

 private:
  engine::Ref<SliderHandleUIView> _handle;
};

}  // namespace zor::core
