#pragma once

namespace zor::maps {

// Occupancy of a board cell.
enum class SquareCellState { AVAILABLE = 0, RESERVED = 1, OCCUPIED = 2 };

}  // namespace zor::maps
