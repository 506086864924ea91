/*
 * Drives per-frame callbacks from two static lists of raw pointers. Tick finishes the first list
 * before it starts the late one, so late entries see the results of the same frame's ordinary
 * ticks.
 */
#include "framework/core/TickService.h"

#include <algorithm>

namespace zor::core {

namespace {

template <class T>
void RemoveFirst(std::vector<T*>& list, T* entry) {
  const auto found = std::find(list.begin(), list.end(), entry);
  if (found != list.end()) {
    list.erase(found);
  }
}

}  // namespace

void TickService::RegisterTickable(ITickable* tickable) { _tickables.push_back(tickable); }

void TickService::UnregisterTickable(ITickable* tickable) { RemoveFirst(_tickables, tickable); }

void TickService::RegisterLateTickable(ILateTickable* tickable) {
  _lateTickables.push_back(tickable);
}

void TickService::UnregisterLateTickable(ILateTickable* tickable) {
  RemoveFirst(_lateTickables, tickable);
}

void TickService::Tick(float deltaTime, float unscaledDeltaTime) {
  // With A, B and C listed, if A unregisters itself at i = 0, B slides to index 0 and the walk
  // goes on with C.
  for (size_t i = 0; i < _tickables.size(); ++i) {
    _tickables[i]->Tick(deltaTime, unscaledDeltaTime);
  }
  for (size_t i = 0; i < _lateTickables.size(); ++i) {
    _lateTickables[i]->LateTick(deltaTime, unscaledDeltaTime);
  }
}

void TickService::ResetForTests() {
  _tickables.clear();
  _lateTickables.clear();
}

}  // namespace zor::core
