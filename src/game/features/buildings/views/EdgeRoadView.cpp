#include "game/features/buildings/views/EdgeRoadView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitView.h"

namespace zor::buildings {

void EdgeRoadView::Describe(engine::Fields& f) { f.Field("_direction", _direction); }

void EdgeRoadView::Validate(engine::Fields& f) {
  // Units roll along the direction at their speed, so it must be a unit vector.
  const float length = glm::length(_direction);
  if (length < 0.999f || length > 1.001f) f.Fault("_direction", "must be a unit vector");
}

void EdgeRoadView::OnTriggerEnter(engine::GameObject& other) {
  const units::UnitView* view = other.GetComponent<units::UnitView>();
  if (view != nullptr && view->GetUnit() != nullptr) view->GetUnit()->HandleWallHit(_direction);
}

}  // namespace zor::buildings
