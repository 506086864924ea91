#pragma once

#include "framework/console/Console.h"
#include "framework/core/TickService.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/persistence/SaveFileStore.h"

// Everything the game keeps per process, back to how the program starts: fixtures call it
// before and after a test, and between two sessions of one test to stand for a restart.
inline void ResetProcessStateForTests() {
  // Timers first: their actions may still hold the objects the rest of the state points to.
  zor::core::TickService::ResetForTests();
  zor::core::ZorCoroutineRunner::ResetForTests();
  zor::console::Console::ResetForTests();
  zor::persistence::SaveFileStore::ResetForTests();
}
