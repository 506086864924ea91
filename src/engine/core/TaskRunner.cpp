/*
 * Keeps the started tasks in a list and resumes each one when its wait is over. Run and Step both
 * go through Resume, which calls the task and turns its answer into the next wait, while IsDue
 * checks that wait against the clock. Ended tasks are only marked at first; they are erased once
 * _depth is back at 0.
 */
#include "engine/core/TaskRunner.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

TaskHandle TaskRunner::Run(Task task) {
  if (!task) {
    return {};
  }
  const std::uint64_t id = _nextId++;
  _tasks.push_back(std::make_unique<Entry>(
      Entry{id, std::move(task), TaskStep::Kind::NextFrame, 0.0, _clock.FrameCount(), false}));
  Resume(*_tasks.back());
  if (_depth == 0) {
    RemoveEnded();
  }
  return {id};
}

void TaskRunner::Stop(TaskHandle handle) {
  for (const std::unique_ptr<Entry>& entry : _tasks) {
    if (entry->id == handle.id) {
      entry->ended = true;
    }
  }
  if (_depth == 0) {
    RemoveEnded();
  }
}

void TaskRunner::StopAll() {
  for (const std::unique_ptr<Entry>& entry : _tasks) {
    entry->ended = true;
  }
  if (_depth == 0) {
    RemoveEnded();
  }
}

bool TaskRunner::IsRunning(TaskHandle handle) const {
  return std::any_of(_tasks.begin(), _tasks.end(), [handle](const std::unique_ptr<Entry>& entry) {
    return entry->id == handle.id && !entry->ended;
  });
}

void TaskRunner::Step(float /*deltaTime*/, float /*unscaledDeltaTime*/) {
  // Counts the walk itself as a level, so a Stop or Run made by a task cannot erase entries and
  // shift the indexes used below.
  ++_depth;
  // Tasks started during this walk have run their first step inside Run; they are past its end.
  const size_t count = _tasks.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *_tasks[i];
    if (!entry.ended && IsDue(entry)) {
      Resume(entry);
    }
  }
  if (--_depth == 0) {
    RemoveEnded();
  }
}

void TaskRunner::Resume(Entry& entry) {
  // Stamped before the call, so IsDue turns the task down for the rest of this frame even if it
  // asks to wait 0 seconds.
  entry.frame = _clock.FrameCount();
  // Stays Done if the task throws, which makes the switch below end it.
  TaskStep next = TaskStep::Done();
  ++_depth;
  try {
    next = entry.task(_clock);
  } catch (const std::exception& error) {
    Log::Error(std::string("A timed task failed and was ended: ") + error.what());
  }
  --_depth;
  if (entry.ended) {
    return;  // stopped from inside its own step
  }
  entry.wait = next.GetKind();
  switch (next.GetKind()) {
    case TaskStep::Kind::Done:
      entry.ended = true;
      break;
    case TaskStep::Kind::NextFrame:
      break;
    case TaskStep::Kind::AfterSeconds:
      // The wait counts from this step: with Time() at 10.0, AfterSeconds(0.5) is due in the first
      // later frame whose Time() is at least 10.5.
      entry.resumeAt = _clock.Time() + next.Seconds();
      break;
    case TaskStep::Kind::AfterRealSeconds:
      entry.resumeAt = _clock.UnscaledTime() + next.Seconds();
      break;
  }
}

bool TaskRunner::IsDue(const Entry& entry) const {
  if (entry.frame >= _clock.FrameCount()) {
    return false;
  }
  switch (entry.wait) {
    case TaskStep::Kind::AfterSeconds:
      return _clock.Time() >= entry.resumeAt;
    case TaskStep::Kind::AfterRealSeconds:
      return _clock.UnscaledTime() >= entry.resumeAt;
    case TaskStep::Kind::Done:
    case TaskStep::Kind::NextFrame:
      break;
  }
  return true;
}

void TaskRunner::RemoveEnded() {
  std::erase_if(_tasks, [](const std::unique_ptr<Entry>& entry) { return entry->ended; });
}

}  // namespace engine
