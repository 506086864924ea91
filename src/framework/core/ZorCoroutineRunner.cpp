#include "framework/core/ZorCoroutineRunner.h"

#include <utility>
#include <vector>

namespace zor::core {

void ZorCoroutineRunner::Init() { AddTimers(INITIAL_POOL_SIZE); }

ZorTimer* ZorCoroutineRunner::Run(const void* owner, float time,
                                  ZorTimer::EveryFrameAction everyFrameAction,
                                  ZorTimer::EndAction endAction) {
  if (_poolCount == 0) {
    AddTimers(POOL_BATCH_SIZE);
  }
  ZorTimer* timer = PopPool();
  timer->Start(owner, time, std::move(everyFrameAction), std::move(endAction));
  _runningTimers.push_back(timer);
  return timer;
}

void ZorCoroutineRunner::Tick(float deltaTime) {
  // Ended timers leave a hole that is closed after the walk (even when an action throws), so
  // a frame that ends many timers costs one pass instead of one shift per timer.
  struct CloseHoles {
    ~CloseHoles() { std::erase(_runningTimers, nullptr); }
  } closeHoles;
  for (std::size_t i = _runningTimers.size(); i-- > 0;) {
    ZorTimer* timer = _runningTimers[i];
    if (timer->IsRunning()) {
      timer->Tick(deltaTime);
    } else {
      _runningTimers[i] = nullptr;
      timer->Release();
      PushPool(timer);
    }
  }
}

void ZorCoroutineRunner::ForceStopAll() {
  for (ZorTimer* timer : _runningTimers) {
    timer->ForceStop();
  }
}

void ZorCoroutineRunner::ReleaseAll() {
  // Dropping an action may run destructors; take the list first so nothing walks it meanwhile.
  std::vector<ZorTimer*> running = std::move(_runningTimers);
  _runningTimers.clear();
  _runningTimers.reserve(_allTimers.size());
  for (ZorTimer* timer : running) {
    timer->ForceStop();
    timer->Release();
    PushPool(timer);
  }
}

void ZorCoroutineRunner::ResetForTests() {
  _runningTimers.clear();
  _timersPool.clear();
  _poolHead = 0;
  _poolCount = 0;
  _allTimers.clear();
}

void ZorCoroutineRunner::AddTimers(int count) {
  // Re-lay the ring from its head at the new size, keeping the queue order.
  std::vector<ZorTimer*> ring;
  ring.reserve(_allTimers.size() + static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < _poolCount; ++i) {
    ring.push_back(_timersPool[(_poolHead + i) % _timersPool.size()]);
  }
  for (int i = 0; i < count; ++i) {
    _allTimers.push_back(std::make_unique<ZorTimer>());
    ring.push_back(_allTimers.back().get());
  }
  _poolCount = ring.size();
  ring.resize(_allTimers.size());
  _timersPool = std::move(ring);
  _poolHead = 0;
  _runningTimers.reserve(_allTimers.size());
}

void ZorCoroutineRunner::PushPool(ZorTimer* timer) {
  _timersPool[(_poolHead + _poolCount) % _timersPool.size()] = timer;
  ++_poolCount;
}

ZorTimer* ZorCoroutineRunner::PopPool() {
  ZorTimer* timer = _timersPool[_poolHead];
  _poolHead = (_poolHead + 1) % _timersPool.size();
  --_poolCount;
  return timer;
}

}  // namespace zor::core
