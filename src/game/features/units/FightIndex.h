#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <vector>

namespace zor::units {

class FightSide;

// One side's living units in a uniform grid over the board plane, sized to the side, so the
// fight's two searches look at the few cells around a unit instead of the whole army. It gives
// the same answers as FindTarget and FindMovementPoint (FightSearch.h) over the side's list,
// comparison for comparison. It reads the side it was built from, which must outlive it:
// positions as they were at Build, health as the side has it now, so units killed or healed
// since count as they are now.
class FightIndex {
 public:
  // The movement vectors are those of every FindMovementPoint until the next Build.
  void Build(const FightSide& side, const std::vector<glm::vec3>& movementVectors);

  // The side's entry that FindTarget picks for a unit at `position` reaching `sqrRange`, never
  // the entry `self` (the searching unit, or -1 for one of the other side); -1 when none.
  [[nodiscard]] int FindTarget(const glm::vec3& position, float sqrRange, int self,
                               bool canTargetFullHealth) const;
  // What FindMovementPoint(position, movementVectors, units) returns.
  [[nodiscard]] glm::vec3 FindMovementPoint(const glm::vec3& position) const;

 private:
  struct Entry {
    glm::vec3 position;
    int index;  // in the side
  };
  // The bounds in x and z are those of the units in the cell (or row), not the grid's lines,
  // so they hold whatever the rounding of the grid's arithmetic.
  struct Cell {
    glm::vec2 min{std::numeric_limits<float>::infinity()};  // of no unit while empty
    glm::vec2 max{-std::numeric_limits<float>::infinity()};
    int begin = 0;  // its units in _entries, by rising index
    int end = 0;
    int minIndex = std::numeric_limits<int>::max();
  };
  struct RowBounds {
    float minZ = std::numeric_limits<float>::infinity();
    float maxZ = -std::numeric_limits<float>::infinity();
  };
  // Candidate points four at a time, coordinates apart, so their distances to a unit are taken
  // side by side.
  static constexpr int kLanes = 4;
  using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
  using Mask = int __attribute__((vector_size(kLanes * sizeof(int))));
  struct Candidates {
    Lanes x;
    Lanes y;
    Lanes z;
    Lanes nearest;   // squared distance to the nearest living unit found so far
    Lanes distance;  // to the unit last offered
  };

  // Bit l set when lane l of the mask is.
  [[nodiscard]] static unsigned LaneBits(Mask mask);

  void BuildGrid(const FightSide& side);
  // The cell column or row of a coordinate, clamped to the grid; never falls as it rises.
  [[nodiscard]] int ColumnOf(double x) const;
  [[nodiscard]] int RowOf(double z) const;
  // One way search: its candidates (Blocks of them, or `blocks` when Blocks is 0) and how far
  // from the searching unit a unit may stand and still win.
  struct Walk {
    Candidates* candidates = nullptr;
    std::size_t blocks = 0;
    double reach = 0.0;  // the farthest candidate from the position
    // The squared distance from the position beyond which no unit can come within `nearest` of
    // a candidate, in double and float, and its root, widened.
    double reachLimit = std::numeric_limits<double>::infinity();
    float reachLimitFloat = std::numeric_limits<float>::infinity();
    double reachDistance = std::numeric_limits<double>::infinity();
    float nearest = std::numeric_limits<float>::infinity();  // the least of the candidates'
  };
  template <std::size_t Blocks>
  [[nodiscard]] static std::size_t BlockCount(const Walk& walk) {
    return Blocks > 0 ? Blocks : walk.blocks;
  }
  template <std::size_t Blocks>
  [[nodiscard]] glm::vec3 FindMovementPointIn(const glm::vec3& position) const;
  // Lowers each candidate's nearest distance to its nearest living unit's, skipping units
  // farther than the walk's nearest from every candidate, and the entry `offered` first.
  template <std::size_t Blocks>
  void NearestToCandidates(Walk& walk, const glm::vec3& position, int offered) const;
  // Offers one unit to every candidate.
  template <std::size_t Blocks>
  void OfferToCandidates(Walk& walk, int entry) const;
  static void NarrowReach(Walk& walk);

  const FightSide* _side = nullptr;
  std::vector<Entry> _entries;  // cell by cell
  // By entry, x and z apart, so the way search tests four entries at once; padded for the
  // last loads of a run.
  std::vector<float> _xs;
  std::vector<float> _zs;
  std::vector<Cell> _cells;  // row by row
  std::vector<RowBounds> _rows;
  std::vector<int> _cellOf;  // scratch of the build: each living unit's cell
  glm::vec2 _min{0.0f};      // the living units' bounds in x and z
  glm::vec2 _max{0.0f};
  double _originX = 0.0;
  double _originZ = 0.0;
  double _inverseCellSize = 1.0;
  int _columns = 0;
  int _rowCount = 0;
  double _lastColumn = 0.0;
  double _lastRow = 0.0;
  // The movement vectors as candidates around the origin, and the longest one's length.
  std::vector<Candidates> _moves;
  double _longestMove = 0.0;
  // Scratch of FindMovementPoint for more blocks than it takes in registers, kept to spare
  // the allocations.
  mutable std::vector<Candidates> _candidates;
  mutable int _hint = -1;  // the entry that last lowered a search's nearest distance
};

}  // namespace zor::units
