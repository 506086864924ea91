/*
 * Feeds the pacer invented clock readings and checks how many fixed steps it calls due at each.
 * The pacer remembers earlier readings, so the order of calls within a test matters, and a new run
 * of times needs a new pacer.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kStep = FramePacer::kStep;

TEST(FramePacerTest, RunsTheStepsRealTimeCallsForAndCarriesTheRemainder) {
  FramePacer pacer;
  EXPECT_EQ(pacer.StepsDue(100.0), 1);
  EXPECT_EQ(pacer.StepsDue(100.0 + kStep), 1);
  EXPECT_EQ(pacer.StepsDue(100.0 + 1.5 * kStep), 0) << "a 120 Hz display draws every other frame again";
  EXPECT_EQ(pacer.StepsDue(100.0 + 2.0 * kStep), 1) << "the half step carried over";
  EXPECT_EQ(pacer.StepsDue(100.0 + 5.0 * kStep), 3);

  // Sixty steps over a second of 40 Hz frames, and of 60 Hz frames that jitter.
  FramePacer slow;
  // The first reading gives one step by itself, so it is taken off; the 40 frames after it, of 1.5
  // steps each, then make 60.
  int steps = slow.StepsDue(0.0) - 1;
  for (int i = 1; i <= 40; ++i) steps += slow.StepsDue(i * (1.0 / 40.0));
  EXPECT_EQ(steps, 60);
  FramePacer jittery;
  jittery.StepsDue(0.0);
  for (int i = 1; i <= 60; ++i) {
    EXPECT_EQ(jittery.StepsDue(i * kStep + (i % 2 == 0 ? 0.0003 : -0.0003)), 1) << "frame " << i;
  }
}

TEST(FramePacerTest, AStallGivesAtMostFiveStepsAndIsNotCaughtUpLater) {
  FramePacer pacer;
  pacer.StepsDue(0.0);
  EXPECT_EQ(pacer.StepsDue(2.0), FramePacer::kMostStepsPerFrame);
  EXPECT_EQ(pacer.StepsDue(2.0 + kStep), 1);
  EXPECT_EQ(pacer.StepsDue(1.0), 0) << "time going backwards";
}

}  // namespace
}  // namespace engine
