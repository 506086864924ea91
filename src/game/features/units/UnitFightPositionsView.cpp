/*
 * Binds the line-up's nine object references to their authored names, reports the ones left unset,
 * and turns a point into a world position. The header's position getters all go through
 * PositionOf, so they share its answer for a missing object.
 */
#include "game/features/units/UnitFightPositionsView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace zor::units {

void UnitFightPositionsView::Describe(engine::Fields& f) {
  f.Field("_attackerRangedLeft", _attackerRangedLeft);
  f.Field("_attackerRangedRight", _attackerRangedRight);
  f.Field("_attackerMeleeLeft", _attackerMeleeLeft);
  f.Field("_attackerMeleeRight", _attackerMeleeRight);
  f.Field("_defenderRangedLeft", _defenderRangedLeft);
  f.Field("_defenderRangedRight", _defenderRangedRight);
  f.Field("_defenderMeleeLeft", _defenderMeleeLeft);
  f.Field("_defenderMeleeRight", _defenderMeleeRight);
  f.Field("_edges", _edges);
}

// The table holds references to the fields, not copies, and lives only for this call. A field
// added to Describe needs its own entry here to be required as well.
void UnitFightPositionsView::Validate(engine::Fields& f) {
  const struct {
    const char* name;
    const engine::Ref<engine::GameObject>& ref;
  } required[] = {{"_attackerRangedLeft", _attackerRangedLeft},
                  {"_attackerRangedRight", _attackerRangedRight},
                  {"_attackerMeleeLeft", _attackerMeleeLeft},
                  {"_attackerMeleeRight", _attackerMeleeRight},
                  {"_defenderRangedLeft", _defenderRangedLeft},
                  {"_defenderRangedRight", _defenderRangedRight},
                  {"_defenderMeleeLeft", _defenderMeleeLeft},
                  {"_defenderMeleeRight", _defenderMeleeRight},
                  {"_edges", _edges}};
  for (const auto& entry : required) {
    // Does not stop at the first gap, so each missing reference gets its own fault.
    if (!entry.ref) f.Fault(entry.name, "needs an object of this template");
  }
}

// Reads the transform at each call, so a moved point gives its new place. An object that is gone
// gives the origin instead of a failure.
glm::vec3 UnitFightPositionsView::PositionOf(const engine::Ref<engine::GameObject>& point) {
  const engine::GameObject* object = point.Get();
  return object != nullptr ? object->GetTransform().Position() : glm::vec3(0.0f);
}

}  // namespace zor::units
