/*
 * Spreads marks along the line between two scene objects whenever the maximum changes. SetMaxValue
 * works out how many marks fit, hides the existing ones, then shows or creates as many as needed
 * before handing over to the base. The list of marks only grows, so a smaller maximum leaves
 * hidden ones ready for reuse.
 */
#include "framework/ui/SeparatedSliderUIView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zor::core {

void SeparatedSliderUIView::Describe(engine::Fields& fields) {
  SliderUIView::Describe(fields);
  fields.Field("_separatorPrefab", _separatorPrefab);
  fields.Field("_separatorParent", _separatorParent);
  fields.Field("_sliderStart", _sliderStart);
  fields.Field("_sliderEnd", _sliderEnd);
  fields.Field("_separatorThreshold", _separatorThreshold);
  // Written as a negated comparison so that NaN is rejected too.
  if (fields.IsReading() && !(_separatorThreshold >= kMinimumThreshold)) {
    fields.Fault("_separatorThreshold", "must be at least 0.001");
  }
}

void SeparatedSliderUIView::SetMaxValue(float maxValue) {
  const float a = maxValue / _separatorThreshold;
  int n = static_cast<int>(std::floor(a));
  // With a threshold of 1, a maximum of 5 gives a = 5 and 4 marks, the last at 4/5 of the way; 5.5
  // gives 5 marks, the last at 5/5.5, about 0.91.
  if (a == std::floor(a)) n -= 1;  // no mark at the very end
  for (const auto& mark : _separators) {
    if (mark) mark->SetActive(false);
  }
  engine::GameObject* start = _sliderStart.Get();
  engine::GameObject* end = _sliderEnd.Get();
  engine::GameObject* parent = _separatorParent.Get();
  if (start != nullptr && end != nullptr && parent != nullptr && _separatorPrefab) {
    const glm::vec3 from = start->GetTransform().Position();
    const glm::vec3 to = end->GetTransform().Position();
    for (int i = 1; i <= n; ++i) {
      const auto index = static_cast<std::size_t>(i - 1);
      if (index >= _separators.size()) {
        _separators.emplace_back(
            &GetScene().Instantiate(_separatorPrefab, &parent->GetTransform()));
      }
      engine::GameObject* mark = _separators[index].Get();
      // A mark destroyed elsewhere keeps its slot, so the others keep their index.
      if (mark == nullptr) continue;
      mark->SetActive(true);
      mark->GetTransform().SetPosition(from + std::clamp(static_cast<float>(i) / a, 0.0f, 1.0f) *
                                                  (to - from));
    }
  }
  SliderUIView::SetMaxValue(maxValue);
}

}  // namespace zor::core
