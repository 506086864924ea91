#pragma once

#include "engine/core/Clock.h"
#include "engine/core/TaskRunner.h"

namespace zor::core {

// The scene's runner of the engine's timed tasks. One instance is made the shared one, and the
// static operations act on it; with no shared instance they do nothing.
class CoroutineRunner {
 public:
  explicit CoroutineRunner(const engine::Clock& clock) : _tasks(clock) {}
  ~CoroutineRunner();
  CoroutineRunner(const CoroutineRunner&) = delete;
  CoroutineRunner& operator=(const CoroutineRunner&) = delete;

  // True while a shared instance is set and has not been destroyed.
  static bool Exists() { return _instance != nullptr; }
  static void SetInstance(CoroutineRunner* instance) { _instance = instance; }

  // Starts a task on the shared instance; its first step runs inside this call. An empty
  // handle when there is no shared instance.
  static engine::TaskHandle Run(engine::Task task);
  static void Stop(engine::TaskHandle handle);
  static void StopAll();

  // The frame loop advances these once per frame.
  engine::TaskRunner& Tasks() { return _tasks; }

 private:
  engine::TaskRunner _tasks;
  static inline CoroutineRunner* _instance = nullptr;
};

}  // namespace zor::core
