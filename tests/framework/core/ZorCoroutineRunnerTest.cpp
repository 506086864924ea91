/*
 * Checks the static ZorCoroutineRunner, which takes timers from a pool, advances them on Tick and
 * puts them back after they end. A timer reports elapsed time divided by duration, runs its end
 * action one step after passing the duration, and leaves the running list on the walk after that.
 * Stopping, or releasing everything, skips the end action. Pool and running list are process-wide,
 * so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/ZorCoroutineRunner.h"
#include "support/ProcessState.h"

namespace zor::core {
namespace {

class ZorCoroutineRunnerTest : public testing::Test {
 protected:
  ZorCoroutineRunnerTest() { ResetProcessStateForTests(); }
  ~ZorCoroutineRunnerTest() override { ResetProcessStateForTests(); }

  // Only the addresses of these two matter; they serve as identities for the owner check.
  int owner = 0;
  int stranger = 0;
};

TEST_F(ZorCoroutineRunnerTest, ReportsProgressEachFrameThenEndsTheFrameAfter) {
  std::vector<float> progress;
  int ends = 0;
  ZorTimer* timer = ZorCoroutineRunner::Run(
      &owner, 0.1f, [&](float p) { progress.push_back(p); }, [&] { ++ends; });
  // Elapsed time goes 0.04, 0.08, 0.12 against a duration of 0.1, giving 0.4, 0.8 and 1.2.
  // Progress is not clamped, and the end waits for the fourth step.
  for (int frame = 0; frame < 3; ++frame) {
    ZorCoroutineRunner::Tick(0.04f);
  }
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[0], 0.4f);
  EXPECT_FLOAT_EQ(progress[1], 0.8f);
  EXPECT_FLOAT_EQ(progress[2], 1.2f) << "progress may pass 1 on the last step";
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(ends, 0);
  ZorCoroutineRunner::Tick(0.04f);
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(progress.size(), 3u);
  // The ended timer stays in the running list until this walk removes it, and its end action must
  // not run a second time.
  ZorCoroutineRunner::Tick(0.04f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ZorCoroutineRunner::RunningCount(), 0u) << "returned to the pool a walk later";
}

TEST_F(ZorCoroutineRunnerTest, ZeroDurationSkipsProgressAndEndsOnTheFirstStep) {
  int progressCalls = 0, ends = 0;
  ZorCoroutineRunner::Run(
      &owner, 0.0f, [&](float) { ++progressCalls; }, [&] { ++ends; });
  ZorCoroutineRunner::Tick(0.1f);
  EXPECT_EQ(progressCalls, 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(ZorCoroutineRunnerTest, PoolStartsWithFiftyAndGrowsByTen) {
  ZorCoroutineRunner::Run(&owner, 1.0f, nullptr, nullptr);
  // Growth adds ten timers and this call takes one of them, which leaves nine.
  EXPECT_EQ(ZorCoroutineRunner::PoolSize(), 9u) << "Run before Init grows the empty pool";

  ZorCoroutineRunner::ResetForTests();
  ZorCoroutineRunner::Init();
  EXPECT_EQ(ZorCoroutineRunner::PoolSize(), 50u);
  for (int i = 0; i < 50; ++i) {
    ZorCoroutineRunner::Run(&owner, 1.0f, nullptr, nullptr);
  }
  EXPECT_EQ(ZorCoroutineRunner::PoolSize(), 0u);
  // The 51st timer finds the pool empty, so ten are added and one is taken.
  ZorCoroutineRunner::Run(&owner, 1.0f, nullptr, nullptr);
  EXPECT_EQ(ZorCoroutineRunner::PoolSize(), 9u);
  EXPECT_EQ(ZorCoroutineRunner::RunningCount(), 51u);
}

TEST_F(ZorCoroutineRunnerTest, IdleTimersAreReusedOldestFirst) {
  ZorCoroutineRunner::Init();
  ZorTimer* first = ZorCoroutineRunner::Run(&owner, 0.0f, nullptr, nullptr);
  ZorCoroutineRunner::Tick(0.1f);  // ends
  ZorCoroutineRunner::Tick(0.1f);  // back to the end of the pool
  // After the first Run, 49 idle timers remain, and the ended one goes back behind them. The loop
  // uses up those 49, so only the 50th request gets it again.
  for (int i = 0; i < 49; ++i) {
    EXPECT_NE(ZorCoroutineRunner::Run(&owner, 1.0f, nullptr, nullptr), first);
  }
  EXPECT_EQ(ZorCoroutineRunner::Run(&owner, 1.0f, nullptr, nullptr), first);
}

TEST_F(ZorCoroutineRunnerTest, OnlyTheOwnerStopsATimerAndStoppingSkipsTheEndAction) {
  int ends = 0;
  ZorTimer* timer = ZorCoroutineRunner::Run(&owner, 0.0f, nullptr, [&] { ++ends; });
  // A stop from another owner is ignored without an error.
  timer->Stop(&stranger);
  EXPECT_TRUE(timer->IsRunning());
  timer->Stop(&owner);
  EXPECT_FALSE(timer->IsRunning());

  ZorTimer* forced = ZorCoroutineRunner::Run(&owner, 0.0f, nullptr, [&] { ++ends; });
  forced->ForceStop();
  ZorTimer* all = ZorCoroutineRunner::Run(&owner, 0.0f, nullptr, [&] { ++ends; });
  ZorCoroutineRunner::ForceStopAll();
  EXPECT_FALSE(all->IsRunning());
  // With zero duration a timer still running would end on this step, so a count of 0 proves that
  // all three ways of stopping dropped the end action.
  ZorCoroutineRunner::Tick(1.0f);
  ZorCoroutineRunner::Tick(1.0f);
  EXPECT_EQ(ends, 0);
}

TEST_F(ZorCoroutineRunnerTest, TimerStartedByAnEndActionFirstAdvancesNextFrame) {
  std::vector<float> progress;
  ZorCoroutineRunner::Run(&owner, 0.0f, nullptr, [&] {
    ZorCoroutineRunner::Run(
        &owner, 1.0f, [&](float p) { progress.push_back(p); }, nullptr);
  });
  // This step ends the outer timer and starts the inner one, which is not advanced in the same
  // walk. Its first progress is therefore 0.25 and not 0.5.
  ZorCoroutineRunner::Tick(0.25f);
  EXPECT_TRUE(progress.empty());
  ZorCoroutineRunner::Tick(0.25f);
  EXPECT_EQ(progress, std::vector<float>{0.25f});
}

TEST_F(ZorCoroutineRunnerTest, ErrorInAnActionEndsTheWalkForThatFrame) {
  // The walk runs newest first: the throwing timer is the newest.
  int olderSteps = 0;
  ZorCoroutineRunner::Run(
      &owner, 1.0f, [&](float) { ++olderSteps; }, nullptr);
  bool fail = true;
  ZorCoroutineRunner::Run(
      &owner, 1.0f,
      [&](float) {
        if (fail) {
          throw std::runtime_error("broken");
        }
      },
      nullptr);
  // The exception leaves Tick before the older timer is reached, so that timer loses this frame's
  // step.
  EXPECT_THROW(ZorCoroutineRunner::Tick(0.1f), std::runtime_error);
  EXPECT_EQ(olderSteps, 0);
  fail = false;
  // The timer that threw is not stuck: once it no longer fails, the walk passes it and reaches the
  // older one.
  ZorCoroutineRunner::Tick(0.1f);
  EXPECT_EQ(olderSteps, 1);
}

TEST_F(ZorCoroutineRunnerTest, PooledTimerLetsGoOfWhatItsActionsHeld) {
  auto held = std::make_shared<int>(5);
  std::weak_ptr<int> watch = held;
  ZorCoroutineRunner::Run(&owner, 0.0f, nullptr, [held] {});
  // Leaves the copy captured by the end action as the only owner, so watch expires exactly when
  // the timer drops its actions.
  held.reset();
  ZorCoroutineRunner::Tick(0.1f);
  EXPECT_FALSE(watch.expired()) << "still in the running list";
  ZorCoroutineRunner::Tick(0.1f);
  EXPECT_TRUE(watch.expired());
}

TEST_F(ZorCoroutineRunnerTest, ReleaseAllEndsEveryTimerAtOnceWithoutItsEndAction) {
  ZorCoroutineRunner::Init();
  auto held = std::make_shared<int>(5);
  std::weak_ptr<int> watch = held;
  int calls = 0;
  ZorTimer* cooling = ZorCoroutineRunner::Run(
      &owner, 1.0f, [held](float) {}, [&calls] { ++calls; });
  ZorCoroutineRunner::Run(&stranger, 0.0f, nullptr, [&calls] { ++calls; });
  held.reset();

  // Goes further than ForceStopAll's check above: captures are freed and the running list is empty
  // right away, without waiting for a Tick.
  ZorCoroutineRunner::ReleaseAll();
  EXPECT_TRUE(watch.expired()) << "an action kept its captures past the end of its scene";
  EXPECT_FALSE(cooling->IsRunning());
  EXPECT_EQ(ZorCoroutineRunner::RunningCount(), 0u);
  // Both timers are back, so the pool has its initial size again.
  EXPECT_EQ(ZorCoroutineRunner::PoolSize(), std::size_t{ZorCoroutineRunner::INITIAL_POOL_SIZE});
  // Two seconds would be enough to end either timer, had it survived.
  ZorCoroutineRunner::Tick(2.0f);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace zor::core
