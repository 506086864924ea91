#include "game/features/units/FightIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "game/features/units/FightSearch.h"
#include "game/features/units/FightSide.h"

namespace zor::units {
namespace {

// Units a cell holds on average, where the side is spread evenly.
constexpr double kUnitsPerCell = 1.0;

// Bounds are compared with a margin far above the rounding of a float squared distance
// (a few parts in 10^7), so no unit the plain walk would accept is ever pruned.
constexpr double kPruneFactor = 1.0 - 1e-5;
constexpr double kPruneWiden = 1.0 / kPruneFactor;

// Widens a distance worked out from a squared one past its rounding, so a range of cells
// taken from it holds every unit within it.
constexpr double kWiden = 1.0 + 1e-9;
// Takes a distance to the root of its square widened by kPruneWiden, and past the rounding.
constexpr double kRootOfPruneWiden = 1.0 + 1e-5;

// In the board plane only: never more than the distance in space.
double SquaredDistanceToBounds(double x, double z, const glm::vec2& min, const glm::vec2& max) {
  const double dx = std::max(std::max(min.x - x, x - max.x), 0.0);
  const double dz = std::max(std::max(min.y - z, z - max.y), 0.0);
  return dx * dx + dz * dz;
}

}  // namespace

void FightIndex::Build(const FightSide& side, const std::vector<glm::vec3>& movementVectors) {
  _side = &side;
  _hint = -1;
  BuildGrid(side);

  // Spare lanes stand at infinity, where no unit ever comes nearer than infinity.
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const Lanes far = {kFar, kFar, kFar, kFar};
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

void FightIndex::BuildGrid(const FightSide& side) {
  _entries.clear();
  _cells.clear();
  _rows.clear();
  glm::vec2 min(std::numeric_limits<float>::infinity());
  glm::vec2 max(-std::numeric_limits<float>::infinity());
  int living = 0;
  for (int i = 0; i < side.Size(); ++i) {
    if (!side.IsAlive(i)) continue;
    const glm::vec3& p = side.Position(i);
    min = glm::min(min, glm::vec2(p.x, p.z));
    max = glm::max(max, glm::vec2(p.x, p.z));
    ++living;
  }
  if (living == 0) return;
  _min = min;
  _max = max;
  // Square cells over the side's bounds, about kUnitsPerCell units each when they are spread
  // evenly; a side on one line or one point gets cells along it, or one.
  const double width = static_cast<double>(max.x) - min.x;
  const double depth = static_cast<double>(max.y) - min.y;
  const double cells = std::max(1.0, living / kUnitsPerCell);
  double size = std::max(std::sqrt(width * depth / cells), std::max(width, depth) / cells);
  if (!(size > 0.0)) size = 1.0;
  _originX = min.x;
  _originZ = min.y;
  _inverseCellSize = 1.0 / size;
  _columns = static_cast<int>(width * _inverseCellSize) + 1;
  _rowCount = static_cast<int>(depth * _inverseCellSize) + 1;
  _lastColumn = _columns - 1;
  _lastRow = _rowCount - 1;

  // Counted into place in list order, so each cell holds its units by rising index.
  _cells.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rowCount), Cell{});
  _cellOf.resize(static_cast<std::size_t>(living));
  _rows.assign(static_cast<std::size_t>(_rowCount), RowBounds{});
  std::size_t next = 0;
  for (int i = 0; i < side.Size(); ++i) {
    if (!side.IsAlive(i)) continue;
    const glm::vec3& p = side.Position(i);
    const int row = RowOf(p.z);
    const int cell = row * _columns + ColumnOf(p.x);
    _cellOf[next++] = cell;
    ++_cells[static_cast<std::size_t>(cell)].end;
    // Each row's bounds are those of the units in it, so they hold exactly.
    RowBounds& bounds = _rows[static_cast<std::size_t>(row)];
    bounds.minZ = std::min(bounds.minZ, p.z);
    bounds.maxZ = std::max(bounds.maxZ, p.z);
  }
  int begin = 0;
  for (Cell& cell : _cells) {
    const int count = cell.end;
    cell.begin = cell.end = begin;
    begin += count;
  }
  _entries.resize(static_cast<std::size_t>(living));
  // The padding is never within reach: comparisons with NaN are false.
  _xs.resize(_entries.size() + kLanes - 1);
  _zs.resize(_xs.size());
  std::fill(_xs.end() - (kLanes - 1), _xs.end(), std::numeric_limits<float>::quiet_NaN());
  std::fill(_zs.end() - (kLanes - 1), _zs.end(), std::numeric_limits<float>::quiet_NaN());
  next = 0;
  for (int i = 0; i < side.Size(); ++i) {
    if (!side.IsAlive(i)) continue;
    Cell& cell = _cells[static_cast<std::size_t>(_cellOf[next++])];
    const glm::vec3& p = side.Position(i);
    // Each cell's bounds are those of the units in it, so they hold exactly; its first unit
    // has its least index.
    cell.minIndex = std::min(cell.minIndex, i);
    cell.min = glm::min(cell.min, glm::vec2(p.x, p.z));
    cell.max = glm::max(cell.max, glm::vec2(p.x, p.z));
    _xs[static_cast<std::size_t>(cell.end)] = p.x;
    _zs[static_cast<std::size_t>(cell.end)] = p.z;
    _entries[static_cast<std::size_t>(cell.end++)] = {p, i};
  }
}

// Clamped without branches (a NaN goes to 0): the searches call these four times a row.
int FightIndex::ColumnOf(double x) const {
  const double t = (x - _originX) * _inverseCellSize;
  return static_cast<int>(std::min(t > 0.0 ? t : 0.0, _lastColumn));
}

int FightIndex::RowOf(double z) const {
  const double t = (z - _originZ) * _inverseCellSize;
  return static_cast<int>(std::min(t > 0.0 ? t : 0.0, _lastRow));
}

int FightIndex::FindTarget(const glm::vec3& position, float sqrRange, int self,
                           bool canTargetFullHealth) const {
  if (_entries.empty() || !(sqrRange >= 0.0f)) return -1;
  const double x = position.x;
  const double z = position.z;
  // Out of reach of the whole side, as the back ranks are before the lines meet: as a cell's.
  if (SquaredDistanceToBounds(x, z, _min, _max) * kPruneFactor > sqrRange) return -1;
  // A unit in reach is within this squared distance in the plane, rounding included.
  const double limit = sqrRange * kPruneWiden;
  const double reach = std::sqrt(limit) * kWiden;
  int best = std::numeric_limits<int>::max();
  const int lastRow = RowOf(z + reach);
  for (int r = RowOf(z - reach); r <= lastRow; ++r) {
    const RowBounds& row = _rows[static_cast<std::size_t>(r)];
    const double dz = std::max(std::max(row.minZ - z, z - row.maxZ), 0.0);
    if (dz * dz > limit) continue;
    const double across = std::sqrt(limit - dz * dz) * kWiden;
    const Cell* cell = &_cells[static_cast<std::size_t>(r * _columns + ColumnOf(x - across))];
    const Cell* const last = &_cells[static_cast<std::size_t>(r * _columns + ColumnOf(x + across))];
    for (; cell <= last; ++cell) {
      if (cell->minIndex >= best) continue;
      if (SquaredDistanceToBounds(x, z, cell->min, cell->max) * kPruneFactor > sqrRange) continue;
      // By rising index: the first that qualifies is the cell's answer.
      for (int i = cell->begin; i < cell->end; ++i) {
        const Entry& entry = _entries[static_cast<std::size_t>(i)];
        if (entry.index >= best) break;
        if (!(FightSquaredDistance(position, entry.position) <= sqrRange)) continue;
        if (entry.index == self || !_side->IsAlive(entry.index)) continue;
        if (!canTargetFullHealth && _side->IsAtFullHealth(entry.index)) continue;
        best = entry.index;
        break;
      }
    }
  }
  return best != std::numeric_limits<int>::max() ? best : -1;
}

glm::vec3 FightIndex::FindMovementPoint(const glm::vec3& position) const {
  if (_entries.empty() || _moves.empty()) return glm::vec3(0.0f);
  // With a count known here the candidates' lanes stay in registers; the content's eight
  // movement vectors fill two blocks.
  switch (_moves.size()) {
    case 1:
      return FindMovementPointIn<1>(position);
    case 2:
      return FindMovementPointIn<2>(position);
    default:
      return FindMovementPointIn<0>(position);
  }
}

template <std::size_t Blocks>
glm::vec3 FightIndex::FindMovementPointIn(const glm::vec3& position) const {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const Lanes far = {kFar, kFar, kFar, kFar};
  Candidates fixed[Blocks > 0 ? Blocks : 1];
  Walk walk;
  walk.candidates = Blocks > 0 ? fixed : _candidates.data();
  walk.blocks = Blocks > 0 ? Blocks : _moves.size();
  for (std::size_t b = 0; b < BlockCount<Blocks>(walk); ++b) {
    const Candidates& move = _moves[b];
    Candidates& candidate = walk.candidates[b];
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
  walk.reach = _longestMove * (1.0 + 1e-9) + (magnitude + _longestMove) * 1e-6;
  // The unit nearest to the last search's candidates is most often near this one's too (the
  // fight asks in list order, and neighbours in the list stand side by side): offered first, it
  // narrows the walk from the start.
  const int offered = _hint;
  if (offered >= 0) OfferToCandidates<Blocks>(walk, offered);
  NearestToCandidates<Blocks>(walk, position, offered);
  // The walk keeps the first candidate that reaches the smallest distance; every candidate
  // that reaches it got its exact distance, since only units farther than it were skipped.
  if (!(walk.nearest < kFar)) return glm::vec3(0.0f);
  for (std::size_t b = 0; b < BlockCount<Blocks>(walk); ++b) {
    const Candidates& block = walk.candidates[b];
    for (int lane = 0; lane < kLanes; ++lane) {
      // A spare lane's nearest stays infinite, so never equals a finite one.
      if (block.nearest[lane] == walk.nearest) return {block.x[lane], block.y[lane], block.z[lane]};
    }
  }
  return glm::vec3(0.0f);
}

template <std::size_t Blocks>
void FightIndex::NearestToCandidates(Walk& walk, const glm::vec3& position, int offered) const {
  // The limit only shrinks as the walk goes, so the cells taken from it at a row's start hold
  // every unit that can still win.
  const double x = position.x;
  const double z = position.z;
  const int lastRow = RowOf(z + walk.reachDistance);
  const Lanes ownX = Lanes{} + position.x;
  const Lanes ownZ = Lanes{} + position.z;
  for (int r = RowOf(z - walk.reachDistance); r <= lastRow; ++r) {
    const RowBounds& row = _rows[static_cast<std::size_t>(r)];
    const double dz = std::max(std::max(row.minZ - z, z - row.maxZ), 0.0);
    if (dz * dz > walk.reachLimit) continue;
    const double across = std::sqrt(walk.reachLimit - dz * dz) * kWiden;
    // The cells of a row keep their units side by side, so the span is one run of entries.
    const int first = _cells[static_cast<std::size_t>(r * _columns + ColumnOf(x - across))].begin;
    const int end = _cells[static_cast<std::size_t>(r * _columns + ColumnOf(x + across))].end;
    for (int i = first; i < end; i += kLanes) {
      // One distance to the unit's own position rules out most entries for all candidates. In
      // float it is within a few parts in 10^7 of the exact one, far inside the limit's margin.
      Lanes entryX;
      Lanes entryZ;
      std::memcpy(&entryX, &_xs[static_cast<std::size_t>(i)], sizeof entryX);
      std::memcpy(&entryZ, &_zs[static_cast<std::size_t>(i)], sizeof entryZ);
      const Lanes dx = entryX - ownX;
      const Lanes dzs = entryZ - ownZ;
      const Lanes distance = dx * dx + dzs * dzs;
      // Lanes past the run's end hold the next cells' units (or the padding): offering a unit
      // the walk need not see changes nothing, an offer being exact.
      unsigned within = LaneBits(distance <= walk.reachLimitFloat);
      while (within != 0) {
        const int lane = std::countr_zero(within);
        within &= within - 1;
        // Offered before the walk, it would change nothing again; and an offer may have
        // narrowed the limit since the lanes were compared.
        if (i + lane != offered && distance[lane] <= walk.reachLimitFloat)
          OfferToCandidates<Blocks>(walk, i + lane);
      }
    }
  }
}

template <std::size_t Blocks>
[[gnu::always_inline]] inline void FightIndex::OfferToCandidates(Walk& walk, int entryIndex) const {
  // The distances are those of FightSquaredDistance(entry.position, candidate), operand for
  // operand; the lanes only take them side by side.
  const Entry& entry = _entries[static_cast<std::size_t>(entryIndex)];
  Mask closer = {};
  for (std::size_t b = 0; b < BlockCount<Blocks>(walk); ++b) {
    Candidates& block = walk.candidates[b];
    const Lanes dx = entry.position.x - block.x;
    const Lanes dy = entry.position.y - block.y;
    const Lanes dz = entry.position.z - block.z;
    block.distance = dx * dx + dy * dy + dz * dz;
    closer |= block.distance < block.nearest;
  }
  if (LaneBits(closer) == 0) return;
  if (!_side->IsAlive(entry.index)) return;
  Lanes least = Lanes{} + walk.nearest;
  for (std::size_t b = 0; b < BlockCount<Blocks>(walk); ++b) {
    Candidates& block = walk.candidates[b];
    block.nearest = block.distance < block.nearest ? block.distance : block.nearest;
    least = block.nearest < least ? block.nearest : least;
  }
  const Lanes halves = __builtin_shufflevector(least, least, 2, 3, 0, 1);
  least = halves < least ? halves : least;
  const Lanes pairs = __builtin_shufflevector(least, least, 1, 0, 3, 2);
  least = pairs < least ? pairs : least;
  if (least[0] < walk.nearest) {
    _hint = entryIndex;
    walk.nearest = least[0];
    NarrowReach(walk);
  }
}

unsigned FightIndex::LaneBits(Mask mask) {
#if defined(__SSE__)
  return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<__m128>(mask)));
#else
  return (mask[0] & 1u) | (mask[1] & 2u) | (mask[2] & 4u) | (mask[3] & 8u);
#endif
}

void FightIndex::NarrowReach(Walk& walk) {
  // A unit farther than this from the position is farther than `nearest` from every candidate,
  // even after the rounding of the float distance. Multiplied, not divided: these sit on the
  // walk's critical path.
  const double limit = std::sqrt(static_cast<double>(walk.nearest) * kPruneWiden) + walk.reach;
  walk.reachLimit = limit * limit * kPruneWiden;
  walk.reachLimitFloat = static_cast<float>(walk.reachLimit);
  walk.reachDistance = limit * kRootOfPruneWiden;
}

}  // namespace zor::units
