#pragma once

#include <vector>

#include "framework/core/ILateTickable.h"
#include "framework/core/ITickable.h"

namespace zor::core {

// The process-wide registry of per-frame callbacks. The lists do not own their entries; an
// entry must be unregistered before it is destroyed.
//
// Tick walks the live lists by index and reads their length before every step, so an entry
// registered during the walk is ticked in the same frame, and one unregistered at or before
// the walk's position makes its successor miss this frame. An exception thrown by an entry
// ends the walk for this frame.
class TickService {
 public:
  // Appends; an object registered twice is ticked twice.
  static void RegisterTickable(ITickable* tickable);
  // Removes the first occurrence; unknown objects are ignored.
  static void UnregisterTickable(ITickable* tickable);
  static void RegisterLateTickable(ILateTickable* tickable);
  static void UnregisterLateTickable(ILateTickable* tickable);

  static void Tick(float deltaTime, float unscaledDeltaTime);

  static void ResetForTests();

 private:
  // Static: services and effect views register from wherever they start, with no handle on
  // the installer that ticks them; one game session per process.
  static inline std::vector<ITickable*> _tickables;
  static inline std::vector<ILateTickable*> _lateTickables;
};

}  // namespace zor::core
