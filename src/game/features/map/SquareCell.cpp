/*
 * Changes a board cell's occupier, reservation and state, where one setter may also reset what
 * another one set.
 */
#include "game/features/map/SquareCell.h"

#include "engine/scene/GameObject.h"
#include "game/features/map/SquareCellView.h"

namespace zor::maps {

SquareCell::SquareCell(SquareCellView& view)
    : _view(&view), _position(view.GetTransform().Position()) {}

void SquareCell::SetCurrentOccupier(ICellOccupier* occupier) {
  // A non-null occupier leaves the state and the reservation as they are; OCCUPIED has to come
  // from SetState.
  _currentOccupier = occupier;
  if (occupier == nullptr) {
    _reservedOccupier = nullptr;
    _state = SquareCellState::AVAILABLE;
  }
}

void SquareCell::SetReservedOccupier(ICellOccupier* occupier) {
  _reservedOccupier = occupier;
  if (occupier != nullptr) _state = SquareCellState::RESERVED;
}

void SquareCell::SetState(SquareCellState state) {
  _state = state;
  if (state != SquareCellState::RESERVED) _reservedOccupier = nullptr;
}

}  // namespace zor::maps
