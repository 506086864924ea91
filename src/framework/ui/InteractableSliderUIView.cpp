/*
 * Keeps value, fill and handle in step in both directions: SetValue pushes the share to the
 * handle, while a drag arrives through SetValueFromHandle, which does not move the handle again.
 */
#include "framework/ui/InteractableSliderUIView.h"

#include "engine/scene/Fields.h"
#include "framework/ui/SliderHandleUIView.h"

namespace zor::core {

void InteractableSliderUIView::Describe(engine::Fields& fields) {
  SliderUIView::Describe(fields);
  fields.Field("_handle", _handle);
}

void InteractableSliderUIView::SetValue(float value) {
  SliderUIView::SetValue(value);
  // The base call has already raised the event, so listeners run before the handle moves.
  if (SliderHandleUIView* handle = _handle.Get()) handle->SetValue(value / _maxValue);
}

void InteractableSliderUIView::SetValueFromHandle(float t) {
  _value = _maxValue * t;
  SetFill(t);
  _onValueChanged.Invoke(_value);
}

}  // namespace zor::core
