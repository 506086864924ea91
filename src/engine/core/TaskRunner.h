#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/TaskStep.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

// Names one started task; empty (false) when nothing was started.
struct TaskHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(TaskHandle, TaskHandle) = default;
};

// One step of a task. It reads the frame's times from the clock itself.
using Task = std::function<TaskStep(const Clock& clock)>;

// Runs the engine's timed tasks: work that resumes on later frames. A task's first step runs
// inside Run; each later step runs in the runner's Step of a later frame, once its wait is
// over. Tasks step in the order they were started. A task that throws is logged and ended; the
// others go on. The clock, not Step's arguments, tells the frame and its times.
class TaskRunner : public SceneSystem {
 public:
  explicit TaskRunner(const Clock& clock) : _clock(clock) {}
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  TaskHandle Run(Task task);
  // Ends the task before its next step; an ended or unknown handle is ignored.
  void Stop(TaskHandle handle);
  void StopAll();
  bool IsRunning(TaskHandle handle) const;

  // Once per frame, after the component updates.
  void Step(float deltaTime, float unscaledDeltaTime) override;

 private:
  struct Entry {
    std::uint64_t id;
    Task task;
    TaskStep::Kind wait;
    double resumeAt;
    std::uint64_t frame;  // the frame of the last step
    bool ended;
  };

  void Resume(Entry& entry);
  bool IsDue(const Entry& entry) const;
  void RemoveEnded();

  const Clock& _clock;
  // Entries stay put while their step runs, even if the step starts new tasks.
  std::vector<std::unique_ptr<Entry>> _tasks;
  std::uint64_t _nextId = 1;
  // Entries are removed only when no step or walk is under way, so a running step's own entry
  // is never destroyed under it.
  int _depth = 0;
};

}  // namespace engine
