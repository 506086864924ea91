#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Fields;
}

namespace zor::maps {

class SquareCellView;

// An authored neighbour entry of a cell view: another cell of the same map.
struct SquareCellViewNeighbour {
  engine::Ref<SquareCellView> _cellView;
  bool _isDiagonal = false;

  [[nodiscard]] SquareCellView* CellView() const { return _cellView.Get(); }
  [[nodiscard]] bool IsDiagonal() const { return _isDiagonal; }

  void Describe(engine::Fields& fields);
};

}  // namespace zor::maps
