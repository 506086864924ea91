/*
 * Tells a unit that it has reached the cannon when its object enters this trigger; objects without
 * a unit are ignored.
 */
#include "game/features/buildings/views/EdgeRoadDestinationView.h"

#include "engine/scene/GameObject.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitView.h"

namespace zor::buildings {

void EdgeRoadDestinationView::OnTriggerEnter(engine::GameObject& other) {
  const units::UnitView* view = other.GetComponent<units::UnitView>();
  if (view != nullptr && view->GetUnit() != nullptr) view->GetUnit()->HandleCannonReached();
}

}  // namespace zor::buildings
