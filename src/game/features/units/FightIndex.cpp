#include "game/features/units/FightIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/features/units/FightSearch.h"
#include "game/features/units/FightSide.h"

namespace zor::units {
namespace {

constexpr int kLeafSize = 8;
// Halving from at most 2^31 entries down to leaves of kLeafSize.
constexpr int kMaxDepth = 32;

// Bounds are compared with a margin far above the rounding of a float squared distance
// (a few parts in 10^7), so no unit the plain walk would accept is ever pruned.
constexpr double kPruneFactor = 1.0 - 1e-5;

// In the board plane only: never more than the distance in space.
double SquaredDistanceToBounds(const glm::vec3& point, const glm::vec2& min, const glm::vec2& max) {
  const double dx = std::max(
      std::max(static_cast<double>(min.x) - point.x, static_cast<double>(point.x) - max.x), 0.0);
  const double dz = std::max(
      std::max(static_cast<double>(min.y) - point.z, static_cast<double>(point.z) - max.y), 0.0);
  return dx * dx + dz * dz;
}

}  // namespace

void FightIndex::Build(const FightSide& side, const std::vector<glm::vec3>& movementVectors) {
  _side = &side;
  _entries.clear();
  _nodes.clear();
  for (int i = 0; i < side.Size(); ++i) {
    if (side.IsAlive(i)) _entries.push_back({side.Position(i), i});
  }
  if (!_entries.empty()) BuildNode(0, static_cast<int>(_entries.size()));
  _planar.clear();
  for (const Entry& entry : _entries) _planar.emplace_back(entry.position.x, entry.position.z);
  _childBounds.resize(_nodes.size());
  for (std::size_t i = 0; i < _nodes.size(); ++i) {
    const Node& node = _nodes[i];
    if (node.left < 0) continue;
    const Node& left = _nodes[static_cast<std::size_t>(node.left)];
    const Node& right = _nodes[static_cast<std::size_t>(node.right)];
    ChildBounds& bounds = _childBounds[i];
    bounds.minX = Pair{left.min.x, right.min.x};
    bounds.maxX = Pair{left.max.x, right.max.x};
    bounds.minZ = Pair{left.min.y, right.min.y};
    bounds.maxZ = Pair{left.max.y, right.max.y};
  }

  // Spare lanes stand at infinity, where no unit ever comes nearer than infinity.
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const Lanes far = {kFar, kFar, kFar, kFar};
  _moveCount = static_cast<int>(movementVectors.size());
  _moves.assign((movementVectors.size() + kLanes - 1) / kLanes,
                Candidates{far, far, far, far, far});
  _candidates.resize(_moves.size());
  double longest = 0.0;
  for (std::size_t i = 0; i < movementVectors.size(); ++i) {
    const glm::vec3& offset = movementVectors[i];
    Candidates& block = _moves[i / kLanes];
    block.x[i % kLanes] = offset.x;
    block.y[i % kLanes] = offset.y;
    block.z[i % kLanes] = offset.z;
    const glm::dvec3 d(offset);
    longest = std::max(longest, glm::dot(d, d));
  }
  _longestMove = std::sqrt(longest);
}

int FightIndex::BuildNode(int begin, int end) {
  Node node{};
  node.begin = begin;
  node.end = end;
  node.min = node.max = {_entries[static_cast<std::size_t>(begin)].position.x,
                         _entries[static_cast<std::size_t>(begin)].position.z};
  node.minIndex = std::numeric_limits<int>::max();
  for (int i = begin; i < end; ++i) {
    const Entry& entry = _entries[static_cast<std::size_t>(i)];
    const glm::vec2 p(entry.position.x, entry.position.z);
    node.min = glm::min(node.min, p);
    node.max = glm::max(node.max, p);
    node.minIndex = std::min(node.minIndex, entry.index);
  }
  const int id = static_cast<int>(_nodes.size());
  _nodes.push_back(node);
  if (end - begin <= kLeafSize) return id;
  const bool alongX = node.max.x - node.min.x >= node.max.y - node.min.y;
  const int middle = begin + (end - begin) / 2;
  const auto first = _entries.begin() + begin;
  if (alongX) {
    std::nth_element(first, _entries.begin() + middle, _entries.begin() + end,
                     [](const Entry& a, const Entry& b) { return a.position.x < b.position.x; });
  } else {
    std::nth_element(first, _entries.begin() + middle, _entries.begin() + end,
                     [](const Entry& a, const Entry& b) { return a.position.z < b.position.z; });
  }
  const int left = BuildNode(begin, middle);
  const int right = BuildNode(middle, end);
  _nodes[static_cast<std::size_t>(id)].left = left;
  _nodes[static_cast<std::size_t>(id)].right = right;
  return id;
}

int FightIndex::FindTarget(const glm::vec3& position, float sqrRange, int self,
                           bool canTargetFullHealth) const {
  int best = std::numeric_limits<int>::max();
  if (!_nodes.empty()) Target(0, position, sqrRange, self, canTargetFullHealth, best);
  return best != std::numeric_limits<int>::max() ? best : -1;
}

void FightIndex::Target(int nodeId, const glm::vec3& position, float sqrRange, int self,
                        bool canTargetFullHealth, int& best) const {
  const Node& node = _nodes[static_cast<std::size_t>(nodeId)];
  if (node.minIndex >= best) return;
  if (SquaredDistanceToBounds(position, node.min, node.max) * kPruneFactor > sqrRange) return;
  if (node.left < 0) {
    for (int i = node.begin; i < node.end; ++i) {
      const Entry& entry = _entries[static_cast<std::size_t>(i)];
      if (entry.index >= best) continue;
      if (!(FightSquaredDistance(position, entry.position) <= sqrRange)) continue;
      if (entry.index == self || !_side->IsAlive(entry.index)) continue;
      if (!canTargetFullHealth && _side->IsAtFullHealth(entry.index)) continue;
      best = entry.index;
    }
    return;
  }
  // The side holding the earlier units first: it usually settles the answer.
  int first = node.left;
  int second = node.right;
  if (_nodes[static_cast<std::size_t>(second)].minIndex <
      _nodes[static_cast<std::size_t>(first)].minIndex) {
    std::swap(first, second);
  }
  Target(first, position, sqrRange, self, canTargetFullHealth, best);
  Target(second, position, sqrRange, self, canTargetFullHealth, best);
}

glm::vec3 FightIndex::FindMovementPoint(const glm::vec3& position) const {
  if (_nodes.empty() || _moveCount == 0) return glm::vec3(0.0f);
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const Lanes far = {kFar, kFar, kFar, kFar};
  for (std::size_t i = 0; i < _moves.size(); ++i) {
    const Candidates& move = _moves[i];
    Candidates& candidate = _candidates[i];
    // As position + offset; the spare lanes' offsets are infinite.
    candidate.x = position.x + move.x;
    candidate.y = position.y + move.y;
    candidate.z = position.z + move.z;
    candidate.nearest = far;
  }
  // The candidates' own rounding moves them by at most an ulp of their coordinates.
  const double magnitude = std::abs(static_cast<double>(position.x)) +
                           std::abs(static_cast<double>(position.y)) +
                           std::abs(static_cast<double>(position.z));
  _reach = _longestMove * (1.0 + 1e-9) + (magnitude + _longestMove) * 1e-6;
  _reachLimit = std::numeric_limits<double>::infinity();
  float nearest = kFar;
  NearestToCandidates(position, nearest);
  // The walk keeps the first candidate that reaches the smallest distance; every candidate
  // that reaches it got its exact distance, since only units farther than it were skipped.
  if (!(nearest < kFar)) return glm::vec3(0.0f);
  for (int i = 0; i < _moveCount; ++i) {
    const Candidates& block = _candidates[static_cast<std::size_t>(i / kLanes)];
    const int lane = i % kLanes;
    if (block.nearest[lane] == nearest) return {block.x[lane], block.y[lane], block.z[lane]};
  }
  return glm::vec3(0.0f);
}

void FightIndex::NearestToCandidates(const glm::vec3& position, float& nearest) const {
  // Depth first, the nearer child first; a subtree waiting on the stack is looked at again
  // against the limit when its turn comes, since the limit only shrinks.
  struct Waiting {
    int node;
    double bound;
  };
  Waiting stack[kMaxDepth + 2];
  int waiting = 0;
  const double x = position.x;
  const double z = position.z;
  stack[waiting++] = {0, 0.0};
  while (waiting > 0) {
    const Waiting next = stack[--waiting];
    if (next.bound > _reachLimit) continue;
    const Node& node = _nodes[static_cast<std::size_t>(next.node)];
    if (node.left < 0) {
      for (int i = node.begin; i < node.end; ++i) {
        // One distance to the unit's own position rules out most entries for all candidates.
        const glm::dvec2 d = _planar[static_cast<std::size_t>(i)] - glm::dvec2(x, z);
        if (d.x * d.x + d.y * d.y <= _reachLimit)
          OfferToCandidates(_entries[static_cast<std::size_t>(i)], nearest);
      }
      continue;
    }
    // As SquaredDistanceToBounds, for both children at once.
    const ChildBounds& children = _childBounds[static_cast<std::size_t>(next.node)];
    const Pair below = children.minX - x;
    const Pair above = x - children.maxX;
    const Pair none = {0.0, 0.0};
    Pair dx = below < above ? above : below;
    dx = dx < none ? none : dx;
    const Pair before = children.minZ - z;
    const Pair after = z - children.maxZ;
    Pair dz = before < after ? after : before;
    dz = dz < none ? none : dz;
    const Pair bounds = dx * dx + dz * dz;
    const double leftBound = bounds[0];
    const double rightBound = bounds[1];
    if (leftBound <= rightBound) {
      stack[waiting++] = {node.right, rightBound};
      stack[waiting++] = {node.left, leftBound};
    } else {
      stack[waiting++] = {node.left, leftBound};
      stack[waiting++] = {node.right, rightBound};
    }
  }
}

void FightIndex::OfferToCandidates(const Entry& entry, float& nearest) const {
  // The distances are those of FightSquaredDistance(entry.position, candidate), operand for
  // operand; the lanes only take them side by side.
  using Mask = int __attribute__((vector_size(kLanes * sizeof(int))));
  Mask closer = {};
  for (Candidates& block : _candidates) {
    const Lanes dx = entry.position.x - block.x;
    const Lanes dy = entry.position.y - block.y;
    const Lanes dz = entry.position.z - block.z;
    block.distance = dx * dx + dy * dy + dz * dz;
    closer |= block.distance < block.nearest;
  }
  if ((closer[0] | closer[1] | closer[2] | closer[3]) == 0) return;
  if (!_side->IsAlive(entry.index)) return;
  float least = nearest;
  for (Candidates& block : _candidates) {
    block.nearest = block.distance < block.nearest ? block.distance : block.nearest;
    for (int lane = 0; lane < kLanes; ++lane) least = std::min(least, block.nearest[lane]);
  }
  if (least < nearest) {
    nearest = least;
    _reachLimit = ReachLimit(nearest);
  }
}

double FightIndex::ReachLimit(float nearest) const {
  // A unit farther than this from the position is farther than `nearest` from every candidate,
  // even after the rounding of the float distance.
  const double limit = std::sqrt(static_cast<double>(nearest) / kPruneFactor) + _reach;
  return limit * limit / kPruneFactor;
}

}  // namespace zor::units
