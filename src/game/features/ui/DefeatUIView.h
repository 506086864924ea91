#pragma once

#include <functional>

#include "engine/scene/Fields.h"
#include "game/features/ui/ResultUIView.h"

namespace zor::ui {

class DefeatUIView : public ResultUIView {
 public:
  // Hidden until Show.
  static DefeatUIView* Create(engine::Scene& scene, const engine::TemplateRef& prefab,
                              std::function<void()> onClick);

  using core::View::Show;
  // The amount as it is: a loss carries its own minus sign.
  void Show(int trophies);
};

}  // namespace zor::ui
