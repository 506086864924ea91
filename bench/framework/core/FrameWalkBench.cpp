/*
 * Measures what one frame costs the coroutine runner and the tick service when many timers or
 * tickables are registered. Each benchmark resets the process state, registers as many entries as
 * its argument says, then calls Tick once per iteration. Both services are reached through static
 * calls, so the resets at either end keep one benchmark's entries out of the next.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/core/TickService.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "support/ProcessState.h"

namespace zor::core {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// One frame of timers that keep running, each reporting its progress.
void BM_ZorCoroutineRunnerTick(benchmark::State& state) {
  ResetProcessStateForTests();
  ZorCoroutineRunner::Init();
  const int count = static_cast<int>(state.range(0));
  int owner = 0;
  // Sized once and not resized afterwards, because each callback keeps a raw pointer to its own
  // element.
  std::vector<float> progress(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    float* slot = &progress[static_cast<size_t>(i)];
    // At 1/60 s a tick, 1e9 seconds is 60 billion ticks away, so no timer ends during the run.
    ZorCoroutineRunner::Run(
        &owner, 1e9f, [slot](float p) { *slot = p; }, nullptr);
  }
  for (auto _ : state) {
    ZorCoroutineRunner::Tick(kStep);
    benchmark::DoNotOptimize(progress.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  ResetProcessStateForTests();
}
BENCHMARK(BM_ZorCoroutineRunnerTick)->Arg(1000);

// One frame of short timers that end and restart themselves, as hits and floating texts do.
void BM_ZorCoroutineRunnerTickWithTurnover(benchmark::State& state) {
  ResetProcessStateForTests();
  ZorCoroutineRunner::Init();
  const int count = static_cast<int>(state.range(0));
  int owner = 0;
  // A static function can name itself inside the lambda, which is how a finished timer starts its
  // successor with the same owner and time.
  struct Loop {
    static void Start(int* owner, float time) {
      ZorCoroutineRunner::Run(owner, time, nullptr, [owner, time] { Start(owner, time); });
    }
  };
  for (int i = 0; i < count; ++i) {
    // Seven lengths from 0.05 to 0.11 s, about 3 to 7 ticks, so the timers don't all end in the
    // same frame.
    Loop::Start(&owner, 0.05f + 0.01f * static_cast<float>(i % 7));
  }
  for (auto _ : state) {
    ZorCoroutineRunner::Tick(kStep);
  }
  state.SetItemsProcessed(state.iterations() * count);
  ResetProcessStateForTests();
}
BENCHMARK(BM_ZorCoroutineRunnerTickWithTurnover)->Arg(1000);

class Accumulator : public ITickable {
 public:
  void Tick(float deltaTime, float unscaledDeltaTime) override {
    total += deltaTime + unscaledDeltaTime;
  }
  float total = 0.0f;
};

void BM_TickServiceTick(benchmark::State& state) {
  ResetProcessStateForTests();
  // Built at full size first: registration takes element addresses, which a growing vector would
  // invalidate.
  std::vector<Accumulator> tickables(static_cast<size_t>(state.range(0)));
  for (Accumulator& tickable : tickables) {
    TickService::RegisterTickable(&tickable);
  }
  for (auto _ : state) {
    TickService::Tick(kStep, kStep);
    benchmark::DoNotOptimize(tickables.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // Runs while the registered tickables still exist; they are destroyed on return.
  ResetProcessStateForTests();
}
BENCHMARK(BM_TickServiceTick)->Arg(1000);

}  // namespace
}  // namespace zor::core
