/*
 * Abstract link between a cell and what stands on it, giving access to its current cell, its
 * default cell, its side and its movement.
 */
#pragma once

#include <glm/vec3.hpp>
#include <memory>

namespace zor::maps {

class SquareCell;

// Something that may stand on a cell.
class ICellOccupier {
 public:
  virtual ~ICellOccupier() = default;

  // Returned by value, so the caller shares ownership of the cell while holding the result.
  [[nodiscard]] virtual std::shared_ptr<SquareCell> CurrentCell() const = 0;
  virtual void SetCurrentCell(std::shared_ptr<SquareCell> cell) = 0;
  [[nodiscard]] virtual std::shared_ptr<SquareCell> DefaultCell() const = 0;
  virtual void SetDefaultCell(std::shared_ptr<SquareCell> cell) = 0;
  [[nodiscard]] virtual bool IsYours() const = 0;
  virtual void UpdatePosition(const glm::vec3& position, float duration) = 0;
};

}  // namespace zor::maps
