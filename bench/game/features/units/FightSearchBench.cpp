#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "game/features/units/FightIndex.h"
#include "game/features/units/FightSearch.h"
#include "game/features/units/FightSide.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitSetup.h"
#include "support/RecordBuilder.h"

namespace zor::units {
namespace {

using UnitList = std::vector<std::shared_ptr<Unit>>;
using Clock = std::chrono::steady_clock;

const std::vector<glm::vec3> kMovementVectors = {
    {0, 0, 0.5f},  {0.35f, 0, 0.35f},   {0.5f, 0, 0},  {0.35f, 0, -0.35f},
    {0, 0, -0.5f}, {-0.35f, 0, -0.35f}, {-0.5f, 0, 0}, {-0.35f, 0, 0.35f}};

// Rows of 50 facing the other side across a gap wider than any reach, as at the start of a
// fight: nobody has a target, so every unit searches for one and then for its way.
UnitList Side(int count, float direction) {
  static const auto models = [] {
    RecordBuilder records;
    const auto kind = [&records](const char* unitClass, const char* name, float sqrRange) {
      return records.Build<UnitModel>({{"_class", unitClass},
                                       {"_name", name},
                                       {"_health", 10.0f},
                                       {"_damage", 1.0f},
                                       {"_attackRate", 1.0f},
                                       {"_sqrRange", sqrRange}});
    };
    return std::vector{kind("WARRIOR", "warrior", 1.0f), kind("ARCHER", "archer", 16.0f),
                       kind("PRIEST", "priest", 6.25f)};
  }();
  const auto setup = std::make_shared<const UnitSetup>();
  UnitList units;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 position(static_cast<float>(i % 50) * 0.6f - 15.0f, 0.0f,
                             direction * (3.0f + static_cast<float>(i / 50) * 0.8f));
    const auto& model = models[i % 10 == 0 ? 1 : i % 10 == 1 ? 2 : 0];
    units.push_back(Unit::Create(setup, model, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                 direction < 0.0f, "s"));
  }
  return units;
}

// One side's turn of searches, as the fight step asks them; returns something to keep.
float PlainTurn(const UnitList& units, const UnitList& enemies) {
  float sink = 0.0f;
  for (const auto& unit : units) {
    const bool heals = unit->Class() == UnitClass::PRIEST;
    const int target = heals ? FindTarget(*unit, units, false) : FindTarget(*unit, enemies, true);
    if (target < 0) sink += FindMovementPoint(unit->Position(), kMovementVectors, enemies).x;
  }
  return sink;
}

float IndexedTurn(const FightSide& side, const FightIndex& sideIndex,
                  const FightIndex& enemiesIndex) {
  float sink = 0.0f;
  for (int i = 0; i < side.Size(); ++i) {
    const glm::vec3& position = side.Position(i);
    const int target = side.Class(i) == UnitClass::PRIEST
                           ? sideIndex.FindTarget(position, side.SqrRange(i), i, false)
                           : enemiesIndex.FindTarget(position, side.SqrRange(i), -1, true);
    if (target < 0) sink += enemiesIndex.FindMovementPoint(position).x;
  }
  return sink;
}

// The searches of one fight step with N a side through the index (snapshots and index built
// each time), timed against the plain walks in the same run: `vsPlain` is how many times faster
// the index is.
void BM_FightSearch(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const UnitList yours = Side(count, -1.0f);
  const UnitList enemies = Side(count, 1.0f);

  int plainRuns = 0;
  const Clock::time_point plainStart = Clock::now();
  do {
    benchmark::DoNotOptimize(PlainTurn(yours, enemies) + PlainTurn(enemies, yours));
    ++plainRuns;
  } while (Clock::now() - plainStart < std::chrono::milliseconds(300));
  const double plainSeconds =
      std::chrono::duration<double>(Clock::now() - plainStart).count() / plainRuns;

  FightSide yoursSide;
  FightSide enemiesSide;
  FightIndex yoursIndex;
  FightIndex enemiesIndex;
  const Clock::time_point indexedStart = Clock::now();
  for (auto _ : state) {
    yoursSide.Take(yours);
    enemiesSide.Take(enemies);
    yoursIndex.Build(yoursSide, kMovementVectors);
    enemiesIndex.Build(enemiesSide, kMovementVectors);
    benchmark::DoNotOptimize(IndexedTurn(yoursSide, yoursIndex, enemiesIndex) +
                             IndexedTurn(enemiesSide, enemiesIndex, yoursIndex));
  }
  const double indexedSeconds = std::chrono::duration<double>(Clock::now() - indexedStart).count() /
                                static_cast<double>(state.iterations());
  state.counters["plain_us"] = plainSeconds * 1e6;
  state.counters["vsPlain"] = plainSeconds / indexedSeconds;
}
BENCHMARK(BM_FightSearch)->Arg(100)->Arg(500)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zor::units
