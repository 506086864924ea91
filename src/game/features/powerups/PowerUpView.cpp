#include "game/features/powerups/PowerUpView.h"

#include "engine/scene/Scene.h"
#include "game/features/units/UnitView.h"

namespace zor::powerups {

void PowerUpView::OnChildTriggerEnter(engine::GameObject& other) {
  const auto* unitView = other.GetComponent<units::UnitView>();
  if (unitView == nullptr || !unitView->GetUnit() || !_onUnitHit) return;
  // A copy: the handler destroys this view, which drops the stored callback.
  const UnitHitCallback onUnitHit = _onUnitHit;
  onUnitHit(*unitView->GetUnit());
}

void PowerUpView::Destroy() {
  // A second unit in the same frame must not use the consumed pick-up again.
  _onUnitHit = nullptr;
  GetScene().Destroy(GetGameObject());
}

}  // namespace zor::powerups
