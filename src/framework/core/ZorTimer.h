#pragma once

#include "framework/core/InlineFunction.h"

namespace zor::core {

// One pooled timer of ZorCoroutineRunner. A holder keeps the pointer Run gave it; the object is
// reused once the timer has ended, so only its owner can stop it (Stop(owner)), and a stale
// holder's Stop is harmless unless it owns the new use too.
class ZorTimer {
 public:
  // Kept inside the timer up to a few captured values, so starting a timer with the usual
  // captures allocates nothing.
  using EveryFrameAction = InlineFunction<void(float progress)>;
  using EndAction = InlineFunction<void()>;

  bool IsRunning() const { return _isRunning; }
  const void* Owner() const { return _owner; }

  // Ends the timer without its end action, if owner started it.
  void Stop(const void* owner);
  // Ends the timer without its end action, whoever started it.
  void ForceStop() { _isRunning = false; }

  // While the duration is not reached, adds deltaTime and reports the progress (which may pass
  // 1 on the last such step); once it is reached, ends and calls the end action.
  void Tick(float deltaTime);

 private:
  friend class ZorCoroutineRunner;

  void Start(const void* owner, float time, EveryFrameAction everyFrameAction, EndAction endAction);
  // Drops the actions (and whatever they hold) while the timer waits in the pool.
  void Release();

  bool _isRunning = false;
  const void* _owner = nullptr;
  float _time = 0.0f;
  float _timer = 0.0f;
  EveryFrameAction _everyFrameAction;
  EndAction _endAction;
};

}  // namespace zor::core
