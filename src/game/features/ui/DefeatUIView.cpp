/*
 * Creates the defeat screen from a template and prints its trophy change unaltered, so -12 appears
 * as "-12".
 */
#include "game/features/ui/DefeatUIView.h"

#include <string>

#include "game/features/ui/InstantiateView.h"

namespace zor::ui {

DefeatUIView* DefeatUIView::Create(engine::Scene& scene, const engine::TemplateRef& prefab,
                                   std::function<void()> onClick) {
  auto* view = InstantiateView<DefeatUIView>(scene, prefab);
  // A failed instantiation skips Init, and the caller gets null.
  if (view != nullptr) view->Init(std::move(onClick));
  return view;
}

void DefeatUIView::Show(int trophies) { ShowTrophies(std::to_string(trophies)); }

}  // namespace zor::ui
