#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/features/map/SquareCellNeighbour.h"
#include "game/features/map/SquareCellState.h"

namespace zor::maps {

class ICellOccupier;
class SquareCellView;

// One board cell, built by MapService::LoadMap from an authored cell view. Held by
// std::shared_ptr: the map service's Cells and whoever remembers a cell (a building) share it;
// an empty pointer is "no cell".
class SquareCell {
 public:
  // `Position` is taken from the view now and never updated.
  explicit SquareCell(SquareCellView& view);

  // Empty once the map's scene objects are gone.
  [[nodiscard]] SquareCellView* View() const { return _view.Get(); }
  [[nodiscard]] const glm::vec3& Position() const { return _position; }

  // Only candidates take part in the closest-cell search.
  [[nodiscard]] bool CanBeAStartingCell() const { return _canBeAStartingCell; }
  void SetCanBeAStartingCell(bool value) { _canBeAStartingCell = value; }

  [[nodiscard]] const std::vector<SquareCellNeighbour>& Neighbours4() const { return _neighbours4; }
  [[nodiscard]] const std::vector<SquareCellNeighbour>& Neighbours8() const { return _neighbours8; }
  void SetNeighbours4(std::vector<SquareCellNeighbour> neighbours) {
    _neighbours4 = std::move(neighbours);
  }
  void SetNeighbours8(std::vector<SquareCellNeighbour> neighbours) {
    _neighbours8 = std::move(neighbours);
  }

  [[nodiscard]] SquareCellState State() const { return _state; }
  [[nodiscard]] ICellOccupier* CurrentOccupier() const { return _currentOccupier; }
  [[nodiscard]] ICellOccupier* ReservedOccupier() const { return _reservedOccupier; }

  // Clearing the occupier also frees the cell (no reservation, AVAILABLE).
  void SetCurrentOccupier(ICellOccupier* occupier);
  // A reservation marks the cell RESERVED; clearing it leaves the state alone.
  void SetReservedOccupier(ICellOccupier* occupier);
  // Any state but RESERVED drops the reservation.
  void SetState(SquareCellState state);

 private:
  engine::Ref<SquareCellView> _view;
  glm::vec3 _position;
  bool _canBeAStartingCell = true;
  std::vector<SquareCellNeighbour> _neighbours4;
  std::vector<SquareCellNeighbour> _neighbours8;
  SquareCellState _state = SquareCellState::AVAILABLE;
  ICellOccupier* _currentOccupier = nullptr;
  ICellOccupier* _reservedOccupier = nullptr;
};

}  // namespace zor::maps
