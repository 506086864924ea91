#pragma once

#include <string>

#include "framework/ui/SliderUIView.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace zor::core {

// A slider drawn from a start cap, a middle (the fill) and an end cap that rides on the
// fill's end; the caps are hidden while the value is 0.
class ThreePieceSliderUIView : public SliderUIView {
 public:
  void Describe(engine::Fields& fields) override;

  // As the base, and shows or hides the caps and places the end cap.
  void SetValue(float value) override;
  void SetFillSprites(const std::string& middle, const std::string& start, const std::string& end);

 private:
  engine::Ref<engine::ui::Image> _startImage;
  engine::Ref<engine::ui::Image> _endImage;
  engine::Ref<engine::GameObject> _startTransform;
  engine::Ref<engine::ui::RectTransform> _endTransform;
};

}  // namespace zor::core
