/*
 * Makes the victory screen from its template and formats its trophy line for ResultUIView to show.
 */
#include "game/features/ui/VictoryUIView.h"

#include <string>

#include "game/features/ui/InstantiateView.h"

namespace zor::ui {

VictoryUIView* VictoryUIView::Create(engine::Scene& scene, const engine::TemplateRef& prefab,
                                     std::function<void()> onClick) {
  auto* view = InstantiateView<VictoryUIView>(scene, prefab);
  // Null from a failed instantiation is passed on, so callers must check the result.
  if (view != nullptr) view->Init(std::move(onClick));
  return view;
}

void VictoryUIView::Show(int trophies) { ShowTrophies("+" + std::to_string(trophies)); }

}  // namespace zor::ui
