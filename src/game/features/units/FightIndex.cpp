#include "game/features/units/FightIndex.h"

#include <algorithm>
#include <limits>

#include "game/features/units/FightSearch.h"
#include "game/features/units/Unit.h"

namespace zor::units {
namespace {

constexpr int kLeafSize = 8;

// Bounds are compared with a margin far above the rounding of a float squared distance
// (a few parts in 10^7), so no unit the plain walk would accept is ever pruned.
constexpr double kPruneFactor = 1.0 - 1e-5;

double SquaredDistanceToBounds(const glm::vec3& point, const glm::vec2& min, const glm::vec2& max) {
  const double dx = std::max({static_cast<double>(min.x) - point.x, 0.0, static_cast<double>(point.x) - max.x});
  const double dz = std::max({static_cast<double>(min.y) - point.z, 0.0, static_cast<double>(point.z) - max.y});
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
  std::nth_element(_entries.begin() + begin, _entries.begin() + middle, _entries.begin() + end,
                   [alongX](const Entry& a, const Entry& b) {
                     return alongX ? a.position.x < b.position.x : a.position.z < b.position.z;
                   });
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
  if (_nodes[static_cast<std::size_t>(second)].minIndex < _nodes[static_cast<std::size_t>(first)].minIndex) {
    std::swap(first, second);
  }
  Target(first, unit, position, sqrRange, canTargetFullHealth, best);
  Target(second, unit, position, sqrRange, canTargetFullHealth, best);
}

glm::vec3 FightIndex::FindMovementPoint(const glm::vec3& position, const std::vector<glm::vec3>& movementVectors) const {
  if (_nodes.empty() || movementVectors.empty()) return glm::vec3(0.0f);
  _candidates.clear();
  for (const glm::vec3& offset : movementVectors) _candidates.push_back(position + offset);
  _candidateNearest.assign(_candidates.size(), std::numeric_limits<float>::infinity());
  float nearest = std::numeric_limits<float>::infinity();
  NearestToCandidates(0, nearest);
  // The walk keeps the first candidate that reaches the smallest distance; every candidate
  // that reaches it got its exact distance, since only units farther than it were skipped.
  if (!(nearest < std::numeric_limits<float>::infinity())) return glm::vec3(0.0f);
  for (std::size_t i = 0; i < _candidates.size(); ++i) {
    if (_candidateNearest[i] == nearest) return _candidates[i];
  }
  return glm::vec3(0.0f);
}

double FightIndex::SquaredDistanceToCandidates(const Node& node) const {
  double nearest = std::numeric_limits<double>::infinity();
  for (const glm::vec3& candidate : _candidates) {
    nearest = std::min(nearest, SquaredDistanceToBounds(candidate, node.min, node.max));
  }
  return nearest;
}

void FightIndex::NearestToCandidates(int nodeId, float& nearest) const {
  const Node& node = _nodes[static_cast<std::size_t>(nodeId)];
  if (node.left < 0) {
    for (int i = node.begin; i < node.end; ++i) {
      const Entry& entry = _entries[static_cast<std::size_t>(i)];
      bool alive = false;
      bool looked = false;
      for (std::size_t c = 0; c < _candidates.size(); ++c) {
        // Distance first: most entries lose on it, without a look at their unit.
        const float distance = FightSquaredDistance(entry.position, _candidates[c]);
        if (!(distance < _candidateNearest[c])) continue;
        if (!looked) {
          alive = entry.unit->Health() > 0.0f;
          looked = true;
        }
        if (!alive) break;
        _candidateNearest[c] = distance;
        nearest = std::min(nearest, distance);
      }
    }
    return;
  }
  const double leftBound = SquaredDistanceToCandidates(_nodes[static_cast<std::size_t>(node.left)]);
  const double rightBound = SquaredDistanceToCandidates(_nodes[static_cast<std::size_t>(node.right)]);
  const bool leftFirst = leftBound <= rightBound;
  const int first = leftFirst ? node.left : node.right;
  const int second = leftFirst ? node.right : node.left;
  if ((leftFirst ? leftBound : rightBound) * kPruneFactor <= nearest) NearestToCandidates(first, nearest);
  if ((leftFirst ? rightBound : leftBound) * kPruneFactor <= nearest) NearestToCandidates(second, nearest);
}

}  // namespace zor::units
