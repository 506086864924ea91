#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace zor::units {

class Unit;

// One side's units in a k-d tree over the board plane, so the fight's two searches cost about
// the log of the army instead of all of it. It gives the same answers as FindTarget and
// FindMovementPoint (FightSearch.h), comparison for comparison:
// - the positions are those the units had at Build: valid while nobody moves, which holds for
//   a whole fight step because bodies only move in the physics step;
// - health is read live, so units killed or healed since Build count as they are now;
// - the list may lose units after Build (it keeps its order), never gain any; the units it
//   held must stay alive until the next Build.
class FightIndex {
 public:
  void Build(const std::vector<std::shared_ptr<Unit>>& units);

  // The unit FindTarget(unit, units, canTargetFullHealth) picks; nullptr when none.
  [[nodiscard]] Unit* FindTarget(const Unit& unit, bool canTargetFullHealth) const;
  // What FindMovementPoint(position, movementVectors, units) returns.
  [[nodiscard]] glm::vec3 FindMovementPoint(const glm::vec3& position,
                                            const std::vector<glm::vec3>& movementVectors) const;

 private:
  struct Entry {
    glm::vec3 position;
    Unit* unit;
    int index;  // in the list at Build: list order survives removals
  };
  struct Node {
    glm::vec2 min;  // bounds in x and z
    glm::vec2 max;
    int begin;
    int end;
    int minIndex;   // the smallest list index below
    int left = -1;  // -1: a leaf; the right child follows the left one's subtree
    int right = -1;
  };

  int BuildNode(int begin, int end);
  void Target(int node, const Unit& unit, const glm::vec3& position, float sqrRange,
              bool canTargetFullHealth, const Entry*& best) const;
  // Lowers each candidate's nearest distance to its nearest living unit's below `node`, and
  // `nearest` to the least of them, skipping units farther than `nearest` from every candidate.
  void NearestToCandidates(int node, const glm::vec3& position, float& nearest) const;
  // The squared distance from the searching unit's position beyond which no unit can come
  // within `nearest` of a candidate.
  [[nodiscard]] double ReachLimit(float nearest) const;

  std::vector<Entry> _entries;
  std::vector<Node> _nodes;
  // Scratch of FindMovementPoint, kept to spare the allocations.
  mutable std::vector<glm::vec3> _candidates;
  mutable std::vector<float> _candidateNearest;
  mutable double _reach = 0.0;  // the farthest candidate from the position
  mutable double _reachLimit = 0.0;
};

}  // namespace zor::units
