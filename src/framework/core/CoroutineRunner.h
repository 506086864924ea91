#pragma once

#include <memory>

#include "engine/core/TaskRunner.h"
#include "engine/scene/Component.h"

namespace zor::core {

// The scene component that runs the engine's timed tasks. From Awake to OnDestroy its runner
// steps with the frame, after the component updates. One instance is made the shared one, and
// the static operations act on it; with no shared instance they do nothing.
class CoroutineRunner : public engine::Component {
 public:
  CoroutineRunner() = default;
  ~CoroutineRunner() override;

  // Needs the scene's clock in its context.
  void Awake() override;
  void OnDestroy() override;

  // True while a shared instance is set and has not been destroyed.
  static bool Exists() { return _instance != nullptr; }
  static void SetInstance(CoroutineRunner* instance) { _instance = instance; }

  // Starts a task on the shared instance; its first step runs inside this call. An empty
  // handle when there is no shared instance.
  static engine::TaskHandle Run(engine::Task task);
  static void Stop(engine::TaskHandle handle);
  static void StopAll();

  // Null before Awake.
  engine::TaskRunner* Tasks() { return _tasks.get(); }

 private:
  std::unique_ptr<engine::TaskRunner> _tasks;
  // Static: the tween library starts tasks from plain functions that are handed no runner.
  static inline CoroutineRunner* _instance = nullptr;
};

}  // namespace zor::core
