/*
 * Starts the authored mark's rise, which returns it to its pool.
 */
#include "game/features/ui/effects/AddedUnitTextUIView.h"

namespace zor::ui {

void AddedUnitTextUIView::Init(const glm::vec3& position) {
  Show();
  Rise(GetTransform(), position);
}

}  // namespace zor::ui
