#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace zor::units {

class FightSide;

// One side's living units in a k-d tree over the board plane, so the fight's two searches cost
// about the log of the army instead of all of it. It gives the same answers as FindTarget and
// FindMovementPoint (FightSearch.h) over the side's list, comparison for comparison. It reads
// the side it was built from, which must outlive it: positions as they were at Build, health
// as the side has it now, so units killed or healed since count as they are now.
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
  struct Node {
    glm::vec2 min;  // bounds in x and z
    glm::vec2 max;
    int begin;
    int end;
    int minIndex;   // the smallest side index below
    int left = -1;  // -1: a leaf
    int right = -1;
  };
  // Candidate points four at a time, coordinates apart, so their distances to a unit are taken
  // side by side.
  static constexpr int kLanes = 4;
  using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
  struct Candidates {
    Lanes x;
    Lanes y;
    Lanes z;
    Lanes nearest;   // squared distance to the nearest living unit found so far
    Lanes distance;  // to the unit last offered
  };

  // An inner node's two children's bounds side by side, so both are measured at once.
  using Pair = double __attribute__((vector_size(2 * sizeof(double))));
  struct ChildBounds {
    Pair minX;
    Pair maxX;
    Pair minZ;
    Pair maxZ;
  };

  int BuildNode(int begin, int end);
  void Target(int node, const glm::vec3& position, float sqrRange, int self,
              bool canTargetFullHealth, int& best) const;
  // Lowers each candidate's nearest distance to its nearest living unit's, and `nearest` to the
  // least of them, skipping units farther than `nearest` from every candidate.
  void NearestToCandidates(const glm::vec3& position, float& nearest) const;
  // Offers one unit to every candidate.
  void OfferToCandidates(const Entry& entry, float& nearest) const;
  // The squared distance from the searching unit's position beyond which no unit can come
  // within `nearest` of a candidate.
  [[nodiscard]] double ReachLimit(float nearest) const;

  const FightSide* _side = nullptr;
  std::vector<Entry> _entries;
  std::vector<Node> _nodes;
  std::vector<ChildBounds> _childBounds;  // by node, for inner nodes
  std::vector<glm::dvec2> _planar;        // by entry: x and z, as the way search compares them
  // The movement vectors as candidates around the origin, and the longest one's length.
  std::vector<Candidates> _moves;
  int _moveCount = 0;
  double _longestMove = 0.0;
  // Scratch of FindMovementPoint, kept to spare the allocations.
  mutable std::vector<Candidates> _candidates;
  mutable double _reach = 0.0;  // the farthest candidate from the position
  mutable double _reachLimit = 0.0;
};

}  // namespace zor::units
