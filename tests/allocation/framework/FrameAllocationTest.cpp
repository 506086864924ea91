// Counts every heap allocation of this test binary, to show that the per-frame walks of the
// framework allocate nothing once warm. This binary replaces the global operator new, so it
// holds only such tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "framework/core/TickService.h"
#include "framework/core/ZorCoroutineRunner.h"

namespace {

std::size_t g_allocations = 0;

void* Allocate(std::size_t size) {
  ++g_allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  ++g_allocations;
  const std::size_t align = static_cast<std::size_t>(alignment);
  if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) {
    return memory;
  }
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace zor::core {
namespace {

// Allocations made while running body.
template <class F>
std::size_t AllocationsDuring(F&& body) {
  const std::size_t before = g_allocations;
  body();
  return g_allocations - before;
}

class Counter : public ITickable, public ILateTickable {
 public:
  void Tick(float deltaTime, float) override { total += deltaTime; }
  void LateTick(float, float unscaledDeltaTime) override { total += unscaledDeltaTime; }
  float total = 0.0f;
};

TEST(FrameAllocationTest, TheCounterSeesAllocations) {
  EXPECT_EQ(AllocationsDuring([] { std::make_unique<int>(3); }), 1u);
  EXPECT_EQ(AllocationsDuring([] { std::vector<int>(100); }), 1u);
}

TEST(FrameAllocationTest, TickServiceTickAllocatesNothing) {
  TickService::ResetForTests();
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
  TickService::ResetForTests();
}

TEST(FrameAllocationTest, ZorCoroutineRunnerAllocatesNothingOnceWarm) {
  ZorCoroutineRunner::ResetForTests();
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
  ZorCoroutineRunner::ResetForTests();
}

}  // namespace
}  // namespace zor::core
