// A whole game frame after warm-up (every service, the UI layout, the draw list of the 3D part
// and the UI, and in a build with SDL its painting) allocates nothing, in the wave and in the
// fight.
#include <gtest/gtest.h>

#include <string>

#include "allocation/support/AllocationCounter.h"
#include "support/DrawnGame.h"

#ifdef BATTALION_HAS_SDL
#include "support/SoftwarePainter.h"
#endif

namespace zor::testing {
namespace {

constexpr int kWarmUp = 60 * 6;
constexpr int kDrawnWarmUp = 60 * 3;
constexpr int kCounted = 60 * 2;

#ifdef BATTALION_HAS_SDL
using Painter = SoftwarePainter;
#else
class Painter {
 public:
  explicit Painter(const std::filesystem::path&) {}
  void Paint(const engine::DrawList&) {}
};
#endif

struct GameRun {
  const char* name;
  int unitsPerWave;
  bool drawn;
};

class GameFrameAllocationTest : public ::testing::TestWithParam<GameRun> {};

TEST_P(GameFrameAllocationTest, SteadyFramesAllocateNothingInTheWaveAndTheFight) {
  const GameRun run = GetParam();
  const ArmyFolder folder(run.unitsPerWave);
  DrawnGame game(folder.Content());
  Painter painter(folder.Content());
  const auto step = [&] { game.Step(); };
  const auto frame = [&] {
    game.Step();
    if (!run.drawn) return;
    game.Draw();
    painter.Paint(game.frame);
  };
  // The game warms up stepping alone (painting in memory is slow), then the drawing too.
  const auto warmUp = [&] {
    for (int i = 0; i < kWarmUp; ++i) step();
    for (int i = 0; i < kDrawnWarmUp; ++i) frame();
  };
  const auto countFrames = [&] {
    TraceAllocations(true);
    const std::size_t allocations = AllocationsDuring([&] {
      for (int i = 0; i < kCounted; ++i) frame();
    });
    TraceAllocations(false);
    return allocations;
  };

  warmUp();
  ASSERT_FALSE(game.units->WaveUnits().empty()) << "the wave is on, units on the board";
  EXPECT_EQ(countFrames(), 0u) << "in the wave";

  ASSERT_TRUE(game.RunUntilFight(step));
  // Nobody dies, so the fight is still on when counting ends.
  game.MakeFightersTough();
  warmUp();
  ASSERT_TRUE(game.units->IsFightActive());
  EXPECT_EQ(countFrames(), 0u) << "in the fight";
}

INSTANTIATE_TEST_SUITE_P(Runs, GameFrameAllocationTest,
                         ::testing::Values(GameRun{"HeadlessSmallArmy", 5, false},
                                           GameRun{"HeadlessBigArmy", 60, false},
                                           GameRun{"DrawnSmallArmy", 5, true},
                                           GameRun{"DrawnBigArmy", 60, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zor::testing
