#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/core/ZorTimer.h"

namespace zor::core {

// The framework's pooled timers, advanced once per frame with the frame's scaled time.
// Timers are never destroyed; the pool only grows. After warm-up neither Run's bookkeeping nor
// Tick allocates (Run may allocate only to store a large action).
//
// Lifetime rule: the timers are process-wide but their actions belong to the scene whose
// installer drives them, and usually hold its models and views. When that scene ends the
// installer calls ReleaseAll, so no action runs, or is destroyed, after its scene is gone
// (destroying a captured building reads its view).
class ZorCoroutineRunner {
 public:
  static constexpr int INITIAL_POOL_SIZE = 50;
  static constexpr int POOL_BATCH_SIZE = 10;

  static void Init();
  // Takes the oldest idle timer (growing the pool by a batch when there is none) and starts
  // it. Either action may be empty.
  static ZorTimer* Run(const void* owner, float time, ZorTimer::EveryFrameAction everyFrameAction,
                       ZorTimer::EndAction endAction);
  // Walks the running timers from the newest to the oldest: running ones are advanced, ended
  // ones go back to the pool. A timer started during the walk is first advanced next frame.
  static void Tick(float deltaTime);
  // Ends every running timer without its end action.
  static void ForceStopAll();
  // Ends every running timer without its end action and returns it to the pool now, dropping
  // its actions and whatever they hold. For the end of the scene that started them.
  static void ReleaseAll();

  static std::size_t PoolSize() { return _poolCount; }
  static std::size_t RunningCount() { return _runningTimers.size(); }

  static void ResetForTests();

 private:
  static void AddTimers(int count);
  static void PushPool(ZorTimer* timer);
  static ZorTimer* PopPool();

  // Static: any model or view starts a timer without a handle on the scene's runner; one game
  // session per process, and ReleaseAll ends a scene's share (see above).
  static inline std::vector<std::unique_ptr<ZorTimer>> _allTimers;
  // The idle timers as a first-in first-out ring as large as all timers, so returning one to
  // the pool never allocates.
  static inline std::vector<ZorTimer*> _timersPool;
  static inline std::size_t _poolHead = 0;
  static inline std::size_t _poolCount = 0;
  static inline std::vector<ZorTimer*> _runningTimers;
};

}  // namespace zor::core
