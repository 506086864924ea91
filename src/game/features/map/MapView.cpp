/*
 * Builds a board from a map template, removes it again, and checks the links its root must carry.
 * The view belongs to a scene object, so a board ends through Destroy, not through delete.
 * Validate reports each missing link separately instead of stopping at the first.
 */
#include "game/features/map/MapView.h"

#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/features/map/CannonView.h"
#include "game/features/map/SquareCellView.h"

namespace zor::maps {

MapView* MapView::Create(engine::Scene& scene, const engine::TemplateRef& mapTemplate) {
  engine::GameObject& root = scene.Instantiate(mapTemplate);
  MapView* view = root.GetComponent<MapView>();
  if (view == nullptr) {
    // The object is already in the scene here, so it is destroyed before the throw; otherwise a
    // failed load would leave it behind.
    root.GetScene().Destroy(root);
    throw std::runtime_error("template \"" + mapTemplate.name +
                             "\" has no MapView on its root object");
  }
  return view;
}

void MapView::Destroy() { GetScene().Destroy(GetGameObject()); }

void MapView::Describe(engine::Fields& fields) {
  fields.Field("_cells", _cells);
  fields.Field("_cannonView", _cannonView);
  fields.Field("_doorAnimator", _doorAnimator);
  fields.Field("_unitsExitPoint", _unitsExitPoint);
}

void MapView::Validate(engine::Fields& faults) {
  if (_cells.empty()) faults.Fault("_cells", "a map needs at least one cell");
  // The index goes into the fault's name: an empty third entry is reported as `_cells[2]`.
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    if (!_cells[i]) faults.Fault("_cells[" + std::to_string(i) + "]", "needs a cell view");
  }
  if (!_cannonView) faults.Fault("_cannonView", "a map needs its cannon view");
  if (!_doorAnimator) faults.Fault("_doorAnimator", "a map needs the animator of its door");
  if (!_unitsExitPoint)
    faults.Fault("_unitsExitPoint", "a map needs the point where units leave it");
}

}  // namespace zor::maps
