#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "framework/core/Event.h"
#include "framework/ui/View.h"

namespace engine::ui {
class Image;
}

namespace zor::core {

// A bar whose fill shows a value out of a maximum (health, cooldown, loading). Callers only
// use SetMaxValue and SetValue; the variants differ where they override them.
class SliderUIView : public View {
 public:
  void Describe(engine::Fields& fields) override;

  // Stores the maximum, refills the bar and raises OnMaxValueChanged. A maximum of 0 is not
  // supported.
  virtual void SetMaxValue(float maxValue);
  // Stores the value, refills the bar and raises OnValueChanged.
  virtual void SetValue(float value);
  void SetFillSprite(const std::string& sprite);

  [[nodiscard]] float Value() const { return _value; }
  [[nodiscard]] float MaxValue() const { return _maxValue; }
  Event<float>& OnValueChanged() { return _onValueChanged; }
  Event<float>& OnMaxValueChanged() { return _onMaxValueChanged; }

 protected:
  // Sets the bar's fill when the bar exists.
  void SetFill(float amount);

  engine::Ref<engine::ui::Image> _fill;
  float _value = 0.0f;
  float _maxValue = 1.0f;
  Event<float> _onValueChanged;
  Event<float> _onMaxValueChanged;
};

}  // namespace zor::core
