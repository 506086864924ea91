// The CPU side of a drawn frame of the whole game: the scene walk, the 3D part's draw list and
// the UI's, for the game's own content with a big army, in the wave and in the fight.
#include <benchmark/benchmark.h>

#include "support/DrawnGame.h"

namespace zor::testing {
namespace {

constexpr float kStep = 1.0f / 60.0f;

void Report(benchmark::State& state, DrawnGame& game) {
  state.counters["triangles"] = static_cast<double>(game.frame.TriangleCount());
  state.counters["units"] = static_cast<double>(game.UnitsOut());
}

// Time only the drawing of one frame; the game keeps stepping between frames, untimed.
void DrawFrames(benchmark::State& state, DrawnGame& game) {
  for (auto _ : state) {
    state.PauseTiming();
    game.Step();
    state.ResumeTiming();
    game.Draw();
    benchmark::DoNotOptimize(game.frame.Vertices().data());
  }
  Report(state, game);
}

// The board in the wave with the army on it.
void BM_DrawnWaveFrame(benchmark::State& state) {
  const ArmyFolder folder(static_cast<int>(state.range(0)));
  DrawnGame game(folder.Content());
  for (int i = 0; i < 60 * 4; ++i) game.Step();
  DrawFrames(state, game);
}
// A fixed count of frames: later the wave ends and the fight starts, a scene twice as big.
BENCHMARK(BM_DrawnWaveFrame)->Arg(500)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The arena in the fight: the army against the enemy's.
void BM_DrawnFightFrame(benchmark::State& state) {
  const ArmyFolder folder(static_cast<int>(state.range(0)));
  DrawnGame game(folder.Content());
  if (!game.RunUntilFight(60 * 60 * 5)) state.SkipWithError("the fight did not start");
  game.MakeFightersTough();
  for (int i = 0; i < 60; ++i) game.Step();  // the lines close in
  DrawFrames(state, game);
}
BENCHMARK(BM_DrawnFightFrame)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zor::testing
