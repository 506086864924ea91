#pragma once

#include <vector>

#include "engine/scene/Fields.h"
#include "framework/ui/SliderUIView.h"

namespace engine {
class GameObject;
}

namespace zor::core {

// A slider with a mark every `_separatorThreshold` units of its maximum (none at the very
// end). Marks are made from a template as needed and reused; extra ones are hidden.
class SeparatedSliderUIView : public SliderUIView {
 public:
  static constexpr float kMinimumThreshold = 0.001f;

  void Describe(engine::Fields& fields) override;

  // Lays the marks out for the new maximum, then as the base.
  void SetMaxValue(float maxValue) override;

  [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Separators() const {
    return _separators;
  }

 private:
  engine::TemplateRef _separatorPrefab;
  engine::Ref<engine::GameObject> _separatorParent;
  engine::Ref<engine::GameObject> _sliderStart;
  engine::Ref<engine::GameObject> _sliderEnd;
  float _separatorThreshold = 1.0f;
  std::vector<engine::Ref<engine::GameObject>> _separators;
};

}  // namespace zor::core
