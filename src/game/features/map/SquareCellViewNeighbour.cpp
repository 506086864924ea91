/*
 * Names the fields of a neighbour entry, which cell views list in their own Describe.
 */
#include "game/features/map/SquareCellViewNeighbour.h"

#include "engine/scene/Fields.h"
#include "game/features/map/SquareCellView.h"

namespace zor::maps {

void SquareCellViewNeighbour::Describe(engine::Fields& fields) {
  fields.Field("_cellView", _cellView);
  fields.Field("_isDiagonal", _isDiagonal);
}

}  // namespace zor::maps
