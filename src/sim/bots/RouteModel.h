#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zor::buildings {
class BuildingModel;
}
namespace zor::maps {
class SquareCell;
}

namespace zor::sim {

class MatchView;

// A player's reading of the board: the cells on a grid, what stands on each, and the path a
// unit shot from the cannon takes over them (bumpers turn it, a switch flips first). It values
// a board by what one wave of units would collect along that path, so a bot can compare the
// board with and without a building it might place.
class RouteModel {
 public:
  // A building that might stand on a cell: a new one or a merge into the one there.
  struct Change {
    std::size_t cell = 0;  // index into Cells()
    std::shared_ptr<buildings::BuildingModel> model;
    int tier = 1;  // the tier that would stand there afterwards
  };

  explicit RouteModel(MatchView& view);

  [[nodiscard]] const std::vector<std::shared_ptr<maps::SquareCell>>& Cells() const {
    return _cells;
  }
  // Indices of the cells the path crosses now, in order.
  [[nodiscard]] std::vector<std::size_t> PathCells() const;
  // What the army would gain in one wave, in power points (tokens and units counted at their
  // worth), with the change made.
  [[nodiscard]] double Value(const std::optional<Change>& change = std::nullopt) const;
  // What one more unit would be worth in a wave on this board.
  [[nodiscard]] double UnitValue() const;
  // The tier of what stands on the cell and whether it is that kind; {0, false} when free.
  [[nodiscard]] std::pair<int, bool> Standing(
      std::size_t cell, const std::shared_ptr<buildings::BuildingModel>& model) const;
  [[nodiscard]] bool IsFree(std::size_t cell) const { return _slots[cell].free; }

 private:
  struct Slot {
    glm::ivec2 at{0};
    std::shared_ptr<buildings::BuildingModel> model;
    int tier = 0;
    bool switchOn = false;
    bool free = false;
    int spawnerCharges = 0;
  };
  struct Trip {
    double health = 0.0, damage = 0.0, classPower = 0.0, tokens = 0.0, tokenCooldown = 0.0;
    int spawns = 0;      // spawner charges on the path
    int cells = 0;       // length up to leaving the board, or of one lap of a loop
    bool loops = false;  // the unit never leaves the board
    std::vector<std::size_t> path;
  };
  [[nodiscard]] Trip Walk(const std::vector<Slot>& slots) const;
  [[nodiscard]] double ValueOf(const Trip& trip) const;
  [[nodiscard]] std::optional<std::size_t> SlotAt(glm::ivec2 at) const;

  std::vector<std::shared_ptr<maps::SquareCell>> _cells;
  std::vector<Slot> _slots;
  std::map<std::pair<int, int>, std::size_t> _byPosition;
  glm::vec3 _firePosition{0.0f};
  glm::ivec2 _fireDirection{0, 1};
  int _units = 0;
  double _baseUnitPower = 0.0;
  double _healthWeight = 1.0, _damageWeight = 3.0;
  double _waveSeconds = 20.0, _speed = 4.0;
};

}  // namespace zor::sim
