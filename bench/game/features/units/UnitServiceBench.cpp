#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "game/features/units/UnitServiceWorld.h"
#include "support/BareStepTwin.h"

namespace zor::units {
namespace {

using testing::UnitServiceWorld;

constexpr float kStep = 1.0f / 60.0f;

// Times whole frames of `world` and, in the same run, Box2D's bare step of the same bodies in
// the same poses: `vsBareStep` is how many of those a frame costs.
void TimeFramesAgainstTheBareStep(benchmark::State& state, UnitServiceWorld& world) {
  using Clock = std::chrono::steady_clock;
  bench::BareStepTwin twin(world.physics.Box2DWorld());
  double frames = 0.0;
  double bareSteps = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    world.Frames(1);
    const double frame = std::chrono::duration<double>(Clock::now() - start).count();
    twin.TakeOverPoses();
    const Clock::time_point bareStart = Clock::now();
    twin.Step(kStep, engine::physics::PhysicsWorld::kVelocityIterations,
              engine::physics::PhysicsWorld::kPositionIterations);
    bareSteps += std::chrono::duration<double>(Clock::now() - bareStart).count();
    frames += frame;
    state.SetIterationTime(frame);
  }
  state.counters["bareStep_us"] = bareSteps / static_cast<double>(state.iterations()) * 1e6;
  state.counters["vsBareStep"] = frames / bareSteps;
}

// The cannon's cadence keeps only a few dozen units on a board at a time, so this board's
// road back to the cannon is closed and the units walk fast: they pile up on the board
// (turned by its roads, rolling on past them). Then time the wave step alone, or the whole
// frame with physics and timers.
std::unique_ptr<UnitServiceWorld> WaveWithUnitsOnTheBoard(int units) {
  auto world = std::make_unique<UnitServiceWorld>("MAP_Loop");
  world->scene.Find("MAP_Loop/EdgeRoads/Destination")->SetActive(false);
  world->settings->_unitsPerWave = units;
  world->settings->_waveDuration = 1e6f;
  world->settings->_spawnTime = 0.06f;
  world->settings->_unitSpeed = 30.0f;
  world->service.StartFight();
  world->RunUntil(
      [&] { return static_cast<int>(world->service.WaveUnits().size()) >= units * 9 / 10; },
      units * 20);
  return world;
}

void BM_WaveStep(benchmark::State& state) {
  const auto world = WaveWithUnitsOnTheBoard(static_cast<int>(state.range(0)));
  for (auto _ : state) world->service.Tick(kStep, kStep);
  state.counters["onBoard"] = static_cast<double>(world->service.WaveUnits().size());
}
BENCHMARK(BM_WaveStep)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_WaveFrame(benchmark::State& state) {
  const auto world = WaveWithUnitsOnTheBoard(static_cast<int>(state.range(0)));
  TimeFramesAgainstTheBareStep(state, *world);
  state.counters["onBoard"] = static_cast<double>(world->service.WaveUnits().size());
}
BENCHMARK(BM_WaveFrame)->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);

// N of the player's units against N enemies on their line-up points, every unit too tough to
// die, so each timed step is a fight step in full swing: nobody in reach yet, everybody
// searching and walking. The army gets there by the service's own steps; `withFrames` then
// lets whole frames (physics included) close the lines in a little.
std::unique_ptr<UnitServiceWorld> FightOf(int units, bool withFrames) {
  auto world = std::make_unique<UnitServiceWorld>();
  world->settings->_unitsPerWave = units;
  world->settings->_plusMinusEnemies = {1.0f, -1.0f};
  world->settings->_waveDuration = 0.05f;
  world->settings->_spawnTime = 1.0f;
  world->settings->_maxFightDuration = 1e9f;  // the timed steps would otherwise end the round
  world->service.StartFight();
  for (int frame = 0; frame < 60 * 60 && !world->service.IsFightActive(); ++frame) {
    world->service.Tick(kStep, kStep);
    zor::core::ZorCoroutineRunner::Tick(kStep);
  }
  for (const auto* side : {&world->service.FightUnits(), &world->service.EnemyUnits()}) {
    for (const auto& unit : *side) unit->SetHealth(1e9f);
  }
  if (withFrames) world->Frames(30);
  return world;
}

void BM_FightStep(benchmark::State& state) {
  const auto world = FightOf(static_cast<int>(state.range(0)), false);
  for (auto _ : state) world->service.FightPhaseTick(kStep);
  state.counters["units"] =
      static_cast<double>(world->service.FightUnits().size() + world->service.EnemyUnits().size());
}
BENCHMARK(BM_FightStep)->Arg(100)->Arg(500)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_FightFrame(benchmark::State& state) {
  const auto world = FightOf(static_cast<int>(state.range(0)), true);
  TimeFramesAgainstTheBareStep(state, *world);
  state.counters["units"] =
      static_cast<double>(world->service.FightUnits().size() + world->service.EnemyUnits().size());
}
BENCHMARK(BM_FightFrame)->Arg(100)->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zor::units
