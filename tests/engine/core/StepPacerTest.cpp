/*
 * Feeds made-up times in seconds to the pacer and checks how many fixed steps it asks for. The
 * pacer keeps what is left over between calls, so each expectation depends on the calls before it.
 */
#include <gtest/gtest.h>

#include "engine/core/StepPacer.h"

namespace engine {
namespace {

TEST(StepPacerTest, RunsTheStepsRealTimeMadeDueAndKeepsTheRemainder) {
  StepPacer pacer(0.25);
  EXPECT_EQ(pacer.StepsDue(10.0), 0) << "the first frame only starts the count";
  EXPECT_EQ(pacer.StepsDue(10.1), 0);
  EXPECT_EQ(pacer.StepsDue(10.3), 1);
  EXPECT_EQ(pacer.StepsDue(10.8), 2) << "0.05 owed plus 0.5";
  EXPECT_EQ(pacer.StepsDue(10.85), 0);
  // 0.05 was left at 10.8; 0.05 and 0.15 more make 0.25, one whole step.
  EXPECT_EQ(pacer.StepsDue(11.0), 1);
}

TEST(StepPacerTest, FramesOfAJitteryDisplayAtTheStepRateGiveOneStepEach) {
  constexpr double kStep = 1.0 / 60.0;
  StepPacer pacer(kStep);
  pacer.StepsDue(0.0);
  for (int i = 1; i <= 120; ++i) {
    // The first frame comes 0.3 ms before a full step has passed and still has to give one, so
    // simply rounding down would fail.
    EXPECT_EQ(pacer.StepsDue(i * kStep + (i % 2 == 0 ? 0.0003 : -0.0003)), 1) << "frame " << i;
  }
}

TEST(StepPacerTest, AStallRunsAtMostFiveStepsAndDropsTheRest) {
  StepPacer pacer(0.25);
  pacer.StepsDue(0.0);
  // Ten seconds are 40 steps of 0.25; five run and the other 35 are dropped.
  EXPECT_EQ(pacer.StepsDue(10.0), StepPacer::kMaxStepsPerFrame);
  EXPECT_EQ(pacer.StepsDue(10.1), 0) << "nothing of the stall is still owed";
  EXPECT_EQ(pacer.StepsDue(10.25), 1);
}

}  // namespace
}  // namespace engine
