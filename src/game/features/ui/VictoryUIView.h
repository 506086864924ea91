#pragma once

#include <functional>

#include "engine/scene/Fields.h"
#include "game/features/ui/ResultUIView.h"

namespace zor::ui {

class VictoryUIView : public ResultUIView {
 public:
  // Hidden until Show.
  static VictoryUIView* Create(engine::Scene& scene, const engine::TemplateRef& prefab,
                               std::function<void()> onClick);

  using core::View::Show;
  // "+" followed by the trophies won.
  void Show(int trophies);
};

}  // namespace zor::ui
