/*
 * Spends one charge per unit contact, reports it through the callback and removes the object at
 * zero.
 */
#include "game/features/buildings/views/UnitSpawnerView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/features/units/UnitView.h"

namespace zor::buildings {

void UnitSpawnerView::Describe(engine::Fields& fields) {
  fields.Field("_numberOfUnits", _numberOfUnits);
}

void UnitSpawnerView::OnChildTriggerEnter(engine::GameObject& other) {
  if (_numberOfUnits <= 0 || other.GetComponent<units::UnitView>() == nullptr) return;
  // Counted down before the callback, which therefore sees the charges left: 0 on the last
  // contact.
  --_numberOfUnits;
  if (_onHit) _onHit(*this);
  if (_numberOfUnits == 0) GetScene().Destroy(GetGameObject());
}

}  // namespace zor::buildings
