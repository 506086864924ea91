#pragma once

#include <memory>

namespace zor::maps {

class SquareCell;

// One entry of a cell's neighbour list. Cells point at each other both ways, so the entry
// does not keep its cell alive; it is empty once the board's cells are gone.
class SquareCellNeighbour {
 public:
  SquareCellNeighbour(const std::shared_ptr<SquareCell>& cell, bool isDiagonal)
      : _cell(cell), _isDiagonal(isDiagonal) {}

  [[nodiscard]] std::shared_ptr<SquareCell> Cell() const { return _cell.lock(); }
  // The neighbour touches at a corner.
  [[nodiscard]] bool IsDiagonal() const { return _isDiagonal; }

 private:
  std::weak_ptr<SquareCell> _cell;
  bool _isDiagonal;
};

}  // namespace zor::maps
