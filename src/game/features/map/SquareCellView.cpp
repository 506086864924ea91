/*
 * Describes an authored cell, checks its neighbour lists against the map it sits under, and
 * switches its highlight. Validate finds the map through the parent objects and runs the same
 * check over both lists.
 */
#include "game/features/map/SquareCellView.h"

#include <algorithm>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "game/features/map/MapView.h"

namespace zor::maps {

namespace {

// `field` starts the fault's name, so a bad second entry of `_neighbours4` is reported as
// `_neighbours4[1]._cellView`. Checking goes on after a fault, so one pass reports every bad
// entry.
void ValidateNeighbours(engine::Fields& faults, std::string_view field,
                        const std::vector<SquareCellViewNeighbour>& neighbours,
                        const MapView& map) {
  const auto& cells = map.Cells();
  for (std::size_t i = 0; i < neighbours.size(); ++i) {
    const std::string entry = std::string(field) + "[" + std::to_string(i) + "]._cellView";
    const SquareCellView* neighbour = neighbours[i].CellView();
    if (neighbour == nullptr) {
      faults.Fault(entry, "a neighbour needs a cell");
      // Without this skip a null view could reach the Path() call below.
      continue;
    }
    // Cells are matched by address, so a view that belongs to another board is faulted however
    // similar it is.
    const bool onMap = std::any_of(cells.begin(), cells.end(), [neighbour](const auto& cell) {
      return cell.Get() == neighbour;
    });
    if (!onMap) {
      faults.Fault(
          entry, "\"" + neighbour->GetGameObject().Path() + "\" is not a cell of the map's _cells");
    }
  }
}

}  // namespace

void SquareCellView::Describe(engine::Fields& fields) {
  fields.Field("_neighbours4", _neighbours4);
  fields.Field("_neighbours8", _neighbours8);
  fields.Field("_isPassable", _isPassable);
  fields.Field("_isBuildable", _isBuildable);
  fields.Field("_renderer", _renderer);
}

void SquareCellView::Validate(engine::Fields& faults) {
  if (!_renderer) faults.Fault("_renderer", "a cell needs its highlight renderer");
  const MapView* map = GetGameObject().GetComponentInParent<MapView>();
  if (map == nullptr) return;  // a cell template on its own has no board to check against
  ValidateNeighbours(faults, "_neighbours4", _neighbours4, *map);
  ValidateNeighbours(faults, "_neighbours8", _neighbours8, *map);
}

void SquareCellView::SetRendererMaterial(const engine::Color* material) {
  // Hiding passes no colour on. Both calls need `_renderer` to be set, which Validate demands.
  if (material != nullptr) _renderer->SetColor(*material);
  _renderer->SetVisible(material != nullptr);
}

}  // namespace zor::maps
