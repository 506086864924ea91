// The window's side of a drawn fight frame: SDL's software renderer painting the draw list
// into a picture of the default window's size. Every triangle of the list costs here, even
// one that later ones paint over.
#ifdef BATTALION_HAS_SDL
#include <benchmark/benchmark.h>

#include "support/DrawnGame.h"
#include "support/SoftwarePainter.h"

namespace zor::testing {
namespace {

// The drawn fight of DrawnGameFrameBench; only the painting is timed.
void BM_PaintedFightFrame(benchmark::State& state) {
  const ArmyFolder folder(static_cast<int>(state.range(0)));
  DrawnGame game(folder.Content());
  if (!game.RunUntilFight(60 * 60 * 5)) state.SkipWithError("the fight did not start");
  game.MakeFightersTough();
  for (int i = 0; i < 60; ++i) game.Step();
  SoftwarePainter painter(folder.Content());
  for (auto _ : state) {
    state.PauseTiming();
    game.Step();
    game.Draw();
    state.ResumeTiming();
    painter.Paint(game.frame);
  }
  state.counters["triangles"] = static_cast<double>(game.frame.TriangleCount());
}
BENCHMARK(BM_PaintedFightFrame)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zor::testing
#endif
