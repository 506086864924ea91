/*
 * Stores a value and a maximum and shows their quotient as the bar's fill. Both setters store
 * first, refill next and raise their event last, so a listener already reads the new state.
 */
#include "framework/ui/SliderUIView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace zor::core {

void SliderUIView::Describe(engine::Fields& fields) {
  fields.Field("_fill", _fill);
  fields.Field("_value", _value);
  fields.Field("_maxValue", _maxValue);
  // The negated test also catches NaN.
  if (fields.IsReading() && !(_maxValue > 0.0f))
    fields.Fault("_maxValue", "must be greater than 0");
}

void SliderUIView::SetMaxValue(float maxValue) {
  _maxValue = maxValue;
  // The value is kept: 50 of 100 becomes 50 of 200, and the fill drops from 0.5 to 0.25.
  SetFill(_value / _maxValue);
  _onMaxValueChanged.Invoke(maxValue);
}

void SliderUIView::SetValue(float value) {
  _value = value;
  SetFill(_value / _maxValue);
  _onValueChanged.Invoke(value);
}

void SliderUIView::SetFillSprite(const std::string& sprite) {
  if (engine::ui::Image* fill = _fill.Get()) fill->SetSprite(sprite);
}

void SliderUIView::SetFill(float amount) {
  if (engine::ui::Image* fill = _fill.Get()) fill->SetFillAmount(amount);
}

}  // namespace zor::core
