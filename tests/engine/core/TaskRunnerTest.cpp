/*
 * Drives the task runner frame by frame with a clock stepped by hand. A task is a function that
 * does one step and returns when it wants to go on: next frame, after some scaled or real seconds,
 * or not at all. Run performs the first step at once, and each later one happens inside
 * TaskRunner::Step. Most checks count calls, because a step too many or too few is how a
 * scheduling mistake shows.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/TaskRunner.h"

namespace engine {
namespace {

class TaskRunnerTest : public testing::Test {
 protected:
  // One frame: the clock advances, then the runner resumes what is due.
  void Frame() {
    clock.Step();
    runner.Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
  }

  Clock clock;
  // Built from the clock, so the clock has to be declared above it: members are made in that order
  // and destroyed in reverse.
  TaskRunner runner{clock};
  std::vector<std::string> steps;
};

TEST_F(TaskRunnerTest, FirstStepRunsInsideRunAndLaterStepsOncePerFrame) {
  int count = 0;
  const TaskHandle handle = runner.Run([&](const Clock& c) {
    steps.push_back("step at frame " + std::to_string(c.FrameCount()));
    // Counts 1 and 2 ask for another frame and count 3 ends the task, so it runs at frames 0, 1
    // and 2.
    return ++count < 3 ? TaskStep::NextFrame() : TaskStep::Done();
  });
  EXPECT_EQ(steps, std::vector<std::string>{"step at frame 0"});
  EXPECT_TRUE(runner.IsRunning(handle));
  Frame();
  Frame();
  EXPECT_FALSE(runner.IsRunning(handle));
  // One frame more than the task needs, to show that an ended task is not called again.
  Frame();
  EXPECT_EQ(steps,
            (std::vector<std::string>{"step at frame 0", "step at frame 1", "step at frame 2"}));
}

TEST_F(TaskRunnerTest, TaskStartedBeforeTheRunnersTickWaitsForTheNextFrame) {
  clock.Step();  // frame 1 has begun; a component starts a task before the runner ticks
  int count = 0;
  runner.Run([&](const Clock&) {
    ++count;
    return TaskStep::NextFrame();
  });
  // The task has already had its step of frame 1 inside Run, so this tick of the same frame has to
  // pass it over.
  runner.Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
  EXPECT_EQ(count, 1);
  Frame();
  EXPECT_EQ(count, 2);
}

TEST_F(TaskRunnerTest, WaitsCountScaledOrRealTime) {
  // At half speed a frame adds 1/60 second of real time but only 1/120 of scaled time, so half a
  // second takes 30 frames in one and 60 in the other.
  clock.SetTimeScale(0.5f);
  int scaled = 0, real = 0;
  runner.Run([&](const Clock&) {
    return ++scaled == 1 ? TaskStep::AfterSeconds(0.5f) : TaskStep::Done();
  });
  runner.Run([&](const Clock&) {
    return ++real == 1 ? TaskStep::AfterRealSeconds(0.5f) : TaskStep::Done();
  });
  int frames = 0;
  while (real < 2) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 30) << "half a second of real time";
  EXPECT_EQ(scaled, 1);
  while (scaled < 2) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 60) << "half a second of scaled time at half speed";
}

TEST_F(TaskRunnerTest, ZeroWaitResumesNextFrame) {
  int count = 0;
  // Even with nothing to wait for, the second step must not run inside Run.
  runner.Run(
      [&](const Clock&) { return ++count == 1 ? TaskStep::AfterSeconds(0.0f) : TaskStep::Done(); });
  EXPECT_EQ(count, 1);
  Frame();
  EXPECT_EQ(count, 2);
}

TEST_F(TaskRunnerTest, StopEndsOneTaskAndStopAllEndsTheRest) {
  int a = 0, b = 0, c = 0;
  // The comma counts the call first and then returns the step.
  const TaskHandle first = runner.Run([&](const Clock&) { return ++a, TaskStep::NextFrame(); });
  runner.Run([&](const Clock&) { return ++b, TaskStep::NextFrame(); });
  runner.Run([&](const Clock&) { return ++c, TaskStep::NextFrame(); });
  runner.Stop(first);
  // Stopping a task that has already ended, or an empty handle, has to do nothing and leave the
  // other tasks alone.
  runner.Stop(first);
  runner.Stop(TaskHandle{});
  Frame();
  // The one call is the first step inside Run; the task was stopped before any frame.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  runner.StopAll();
  Frame();
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 2);
}

TEST_F(TaskRunnerTest, StepsFollowStartOrderAndTasksStartedInAStepRunTheirFirstStepAtOnce) {
  runner.Run([&](const Clock& c) {
    steps.push_back("a");
    // Only in frame 1 does the first task start the third. That first step runs within this call,
    // so "c" lands between "a" and "b"; from the next frame on it comes last, as the task started
    // last.
    if (c.FrameCount() == 1) {
      runner.Run([&](const Clock&) {
        steps.push_back("c");
        return TaskStep::NextFrame();
      });
    }
    return TaskStep::NextFrame();
  });
  runner.Run([&](const Clock&) {
    steps.push_back("b");
    return TaskStep::NextFrame();
  });
  // Drops the "a" and "b" written by the first steps inside Run.
  steps.clear();
  Frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"a", "c", "b"}));
  steps.clear();
  Frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TaskRunnerTest, TaskStoppingItselfEndsAtOnce) {
  // Declared before Run so that the task can refer to it. It is still empty during the first step,
  // which is why the task waits for its second step to stop itself.
  TaskHandle self;
  int count = 0;
  self = runner.Run([&](const Clock&) {
    ++count;
    if (count == 2) {
      runner.Stop(self);
    }
    // The task asks for another frame here, but the stop made during the step wins.
    return TaskStep::NextFrame();
  });
  Frame();
  EXPECT_FALSE(runner.IsRunning(self));
  Frame();
  EXPECT_EQ(count, 2);
}

TEST_F(TaskRunnerTest, ThrowingTaskIsLoggedAndEndedWhileOthersGoOn) {
  LogCapture log;
  int other = 0;
  const TaskHandle bad = runner.Run([&](const Clock& c) -> TaskStep {
    // Frame 0 passes quietly, so the exception is thrown inside the runner's Step and not inside
    // Run.
    if (c.FrameCount() == 1) {
      throw std::runtime_error("no target");
    }
    return TaskStep::NextFrame();
  });
  runner.Run([&](const Clock&) { return ++other, TaskStep::NextFrame(); });
  Frame();
  Frame();
  EXPECT_FALSE(runner.IsRunning(bad));
  // One step inside Run and one in each of two frames. The failing task was started first, so its
  // exception comes before this task's step in the same frame.
  EXPECT_EQ(other, 3);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find("no target"), std::string::npos);
}

}  // namespace
}  // namespace engine
