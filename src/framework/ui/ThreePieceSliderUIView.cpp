/*
 * Draws a bar whose end cap follows the fill. SetValue repeats the base's steps instead of calling
 * it, so that the caps are in place before listeners hear of the change. The end cap's path is
 * worked out from the start cap's position and its own width on each call.
 */
#include "framework/ui/ThreePieceSliderUIView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace zor::core {

void ThreePieceSliderUIView::Describe(engine::Fields& fields) {
  SliderUIView::Describe(fields);
  fields.Field("_startImage", _startImage);
  fields.Field("_endImage", _endImage);
  fields.Field("_startTransform", _startTransform);
  fields.Field("_endTransform", _endTransform);
}

void ThreePieceSliderUIView::SetValue(float value) {
  _value = value;
  // A negative value hides the caps as well.
  const bool showCaps = value > 0.0f;
  for (engine::ui::Image* cap : {_startImage.Get(), _endImage.Get()}) {
    if (cap != nullptr) cap->GetGameObject().SetActive(showCaps);
  }
  const float fill = value / _maxValue;
  SetFill(fill);
  engine::GameObject* startCap = _startTransform.Get();
  engine::ui::RectTransform* endCap = _endTransform.Get();
  if (startCap != nullptr && endCap != nullptr) {
    const glm::vec3 s = startCap->GetTransform().LocalPosition();
    const float w = endCap->Size().x;
    // The path runs from two cap widths right of the start cap to the start cap's mirror image
    // across the parent's origin. With s.x = -100 and w = 10 it goes from -80 to 100, so a fill of
    // 0.5 puts the cap at 10.
    const glm::vec3 empty{s.x + 2.0f * w, s.y, s.z};
    const glm::vec3 full{-s.x, s.y, -s.z};
    // Clamped so that a value above the maximum cannot push the cap past the full position.
    endCap->GetTransform().SetLocalPosition(empty + std::clamp(fill, 0.0f, 1.0f) * (full - empty));
  }
  _onValueChanged.Invoke(value);
}

void ThreePieceSliderUIView::SetFillSprites(const std::string& middle, const std::string& start,
                                            const std::string& end) {
  SetFillSprite(middle);
  if (engine::ui::Image* image = _startImage.Get()) image->SetSprite(start);
  if (engine::ui::Image* image = _endImage.Get()) image->SetSprite(end);
}

}  // namespace zor::core
