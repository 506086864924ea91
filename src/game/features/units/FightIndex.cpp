#include "game/features/units/FightIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/features/units/FightSearch.h"
#include "game/features/units/Unit.h"

namespace zor::units {
namespace {

constexpr int kLeafSize = 8;

// Bounds are compared with a margin far above the rounding of a float squared distance
// (a few parts in 10^7), so no unit the plain walk would accept is ever pruned.
constexpr double kPruneFactor = 1.0 - 1e-5;

// In the board plane only: never more than the distance in space.
double SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dz = static_cast<double>(a.z) - b.z;
  return dx * dx + dz * dz;
}

double SquaredDistanceToBounds(const glm::vec3& point, const glm::vec2& min, const glm::vec2& max) {
  const double dx = std::max(
      std::max(static_cast<double>(min.x) - point.x, static_cast<double>(point.x) - max.x), 0.0);
  const double dz = std::max(
      std::max(static_cast<double>(min.y) - point.z, static_cast<double>(point.z) - max.y), 0.0);
  return dx * dx + dz * dz;
}

}  // namespace

void FightIndex::Build(const std::vector<std::shared_ptr<Unit>>& units) {
  _entries.clear();
  _nodes.clear();
  for (std::size_t i = 0; i < units.size(); ++i) {
    Unit& unit = *units[i];
    if (unit.Health() > 0.0f) _entries.push_back({unit.Position(), &unit, static_cast<int>(i)});
  }
  if (!_entries.empty()) BuildNode(0, static_cast<int>(_entries.size()));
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

Unit* FightIndex::FindTarget(const Unit& unit, bool canTargetFullHealth) const {
  if (_nodes.empty()) return nullptr;
  const Entry* best = nullptr;
  Target(0, unit, unit.Position(), unit.SqrRange(), canTargetFullHealth, best);
  return best != nullptr ? best->unit : nullptr;
}

void FightIndex::Target(int nodeId, const Unit& unit, const glm::vec3& position, float sqrRange,
                        bool canTargetFullHealth, const Entry*& best) const {
  const Node& node = _nodes[static_cast<std::size_t>(nodeId)];
  if (best != nullptr && node.minIndex >= best->index) return;
  if (SquaredDistanceToBounds(position, node.min, node.max) * kPruneFactor > sqrRange) return;
  if (node.left < 0) {
    for (int i = node.begin; i < node.end; ++i) {
      const Entry& entry = _entries[static_cast<std::size_t>(i)];
      if (best != nullptr && entry.index >= best->index) continue;
      if (!(FightSquaredDistance(position, entry.position) <= sqrRange)) continue;
      const Unit& option = *entry.unit;
      if (&option == &unit || option.Health() <= 0.0f) continue;
      if (!canTargetFullHealth && option.IsAtFullHealth()) continue;
      best = &entry;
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
  Target(first, unit, position, sqrRange, canTargetFullHealth, best);
  Target(second, unit, position, sqrRange, canTargetFullHealth, best);
}

glm::vec3 FightIndex::FindMovementPoint(const glm::vec3& position,
                                        const std::vector<glm::vec3>& movementVectors) const {
  if (_nodes.empty() || movementVectors.empty()) return glm::vec3(0.0f);
  _candidates.clear();
  double longest = 0.0;
  for (const glm::vec3& offset : movementVectors) {
    _candidates.push_back(position + offset);
    const glm::dvec3 d(offset);
    longest = std::max(longest, glm::dot(d, d));
  }
  // The candidates' own rounding moves them by at most an ulp of their coordinates.
  const double magnitude = std::abs(static_cast<double>(position.x)) +
                           std::abs(static_cast<double>(position.y)) +
                           std::abs(static_cast<double>(position.z));
  _reach = std::sqrt(longest) * (1.0 + 1e-9) + (magnitude + std::sqrt(longest)) * 1e-6;
  _candidateNearest.assign(_candidates.size(), std::numeric_limits<float>::infinity());
  _reachLimit = std::numeric_limits<double>::infinity();
  float nearest = std::numeric_limits<float>::infinity();
  NearestToCandidates(0, position, nearest);
  // The walk keeps the first candidate that reaches the smallest distance; every candidate
  // that reaches it got its exact distance, since only units farther than it were skipped.
  if (!(nearest < std::numeric_limits<float>::infinity())) return glm::vec3(0.0f);
  for (std::size_t i = 0; i < _candidates.size(); ++i) {
    if (_candidateNearest[i] == nearest) return _candidates[i];
  }
  return glm::vec3(0.0f);
}

void FightIndex::NearestToCandidates(int nodeId, const glm::vec3& position, float& nearest) const {
  const Node& node = _nodes[static_cast<std::size_t>(nodeId)];
  if (node.left < 0) {
    for (int i = node.begin; i < node.end; ++i) {
      const Entry& entry = _entries[static_cast<std::size_t>(i)];
      // One distance to the unit's own position rules out most entries for all candidates.
      if (SquaredDistance(entry.position, position) > _reachLimit) continue;
      bool alive = false;
      bool looked = false;
      for (std::size_t c = 0; c < _candidates.size(); ++c) {
        const float distance = FightSquaredDistance(entry.position, _candidates[c]);
        if (!(distance < _candidateNearest[c])) continue;
        if (!looked) {
          alive = entry.unit->Health() > 0.0f;
          looked = true;
        }
        if (!alive) break;
        _candidateNearest[c] = distance;
        if (distance < nearest) {
          nearest = distance;
          _reachLimit = ReachLimit(nearest);
        }
      }
    }
    return;
  }
  const Node& left = _nodes[static_cast<std::size_t>(node.left)];
  const Node& right = _nodes[static_cast<std::size_t>(node.right)];
  const double leftBound = SquaredDistanceToBounds(position, left.min, left.max);
  const double rightBound = SquaredDistanceToBounds(position, right.min, right.max);
  const bool leftFirst = leftBound <= rightBound;
  const int first = leftFirst ? node.left : node.right;
  const int second = leftFirst ? node.right : node.left;
  if ((leftFirst ? leftBound : rightBound) <= _reachLimit)
    NearestToCandidates(first, position, nearest);
  if ((leftFirst ? rightBound : leftBound) <= _reachLimit)
    NearestToCandidates(second, position, nearest);
}

double FightIndex::ReachLimit(float nearest) const {
  // A unit farther than this from the position is farther than `nearest` from every candidate,
  // even after the rounding of the float distance.
  const double limit = std::sqrt(static_cast<double>(nearest) / kPruneFactor) + _reach;
  return limit * limit / kPruneFactor;
}

}  // namespace zor::units
