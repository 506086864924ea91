// Shows that the per-frame walks of the framework allocate nothing once warm.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

#include "allocation/support/AllocationCounter.h"
#include "framework/core/TickService.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "support/ProcessState.h"

namespace zor::core {
namespace {

class Counter : public ITickable, public ILateTickable {
 public:
  void Tick(float deltaTime, float) override { total += deltaTime; }
  void LateTick(float, float unscaledDeltaTime) override { total += unscaledDeltaTime; }
  float total = 0.0f;
};

// Seen from outside, so the compiler cannot leave out an allocation it would free at once.
const void* volatile g_seen = nullptr;

TEST(FrameAllocationTest, TheCounterSeesAllocations) {
  EXPECT_EQ(AllocationsDuring([] { g_seen = std::make_unique<int>(3).get(); }), 1u);
  EXPECT_EQ(AllocationsDuring([] { g_seen = std::vector<int>(100).data(); }), 1u);
  EXPECT_EQ(AllocationsDuring([] {
              g_seen = new (std::nothrow) int[4];
              delete[] static_cast<const int*>(g_seen);
            }),
            1u);
}

TEST(FrameAllocationTest, TickServiceTickAllocatesNothing) {
  ResetProcessStateForTests();
  std::vector<Counter> counters(500);
  for (Counter& counter : counters) {
    TickService::RegisterTickable(&counter);
    TickService::RegisterLateTickable(&counter);
  }
  EXPECT_EQ(AllocationsDuring([] {
              for (int frame = 0; frame < 100; ++frame) {
                TickService::Tick(1.0f / 60.0f, 1.0f / 60.0f);
              }
            }),
            0u);
  EXPECT_GT(counters.back().total, 0.0f);
  ResetProcessStateForTests();
}

TEST(FrameAllocationTest, ZorCoroutineRunnerAllocatesNothingOnceWarm) {
  ResetProcessStateForTests();
  ZorCoroutineRunner::Init();
  int owner = 0;
  float progressSum = 0.0f;
  // Held the way game timers hold their unit: by shared_ptr.
  auto restarts = std::make_shared<int>(0);
  // Short timers that restart themselves from their end action: the pool and the running list
  // turn over every few frames, as hits and floating texts do in a match.
  struct Loop {
    static void Start(int* owner, float* progressSum, std::shared_ptr<int> restarts, float time) {
      ZorCoroutineRunner::Run(
          owner, time, [progressSum](float p) { *progressSum += p; },
          [owner, progressSum, restarts, time] {
            ++*restarts;
            Start(owner, progressSum, restarts, time);
          });
    }
  };
  for (int i = 0; i < 200; ++i) {
    Loop::Start(&owner, &progressSum, restarts, 0.05f + 0.01f * static_cast<float>(i % 7));
  }
  // Warm-up: the pool grows until it holds the most timers that are ever out at once.
  for (int frame = 0; frame < 600; ++frame) {
    ZorCoroutineRunner::Tick(1.0f / 60.0f);
  }
  const int restartsBefore = *restarts;
  EXPECT_EQ(AllocationsDuring([] {
              for (int frame = 0; frame < 600; ++frame) {
                ZorCoroutineRunner::Tick(1.0f / 60.0f);
              }
            }),
            0u);
  EXPECT_GT(*restarts - restartsBefore, 10000) << "timers really ended and restarted";
  ResetProcessStateForTests();
}

}  // namespace
}  // namespace zor::core
