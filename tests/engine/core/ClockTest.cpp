/*
 * Steps the clock by hand and checks its frame count and its two times, one scaled and one not. No
 * real time is involved: each Step adds one fixed sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace engine {
namespace {

TEST(ClockTest, StartsAtFrameZeroWithNoTime) {
  const Clock clock;
  EXPECT_EQ(clock.FrameCount(), 0u);
  EXPECT_EQ(clock.DeltaTime(), 0.0f);
  EXPECT_EQ(clock.Time(), 0.0);
}

TEST(ClockTest, EveryStepIsOneSixtiethScaledByTheTimeScale) {
  Clock clock;
  clock.Step();
  clock.Step();
  EXPECT_EQ(clock.FrameCount(), 2u);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f / 60.0f);
  EXPECT_DOUBLE_EQ(clock.Time(), 2.0 * Clock::kFixedStep);

  clock.SetTimeScale(0.5f);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f / 60.0f) << "the scale applies from the next step";
  clock.Step();
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.5f / 60.0f);
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 1.0f / 60.0f);
  // Two full steps and one at half speed make 2.5 steps of scaled time, against 3 unscaled.
  EXPECT_DOUBLE_EQ(clock.Time(), 2.5 * Clock::kFixedStep);
  EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 3.0 * Clock::kFixedStep);
}

}  // namespace
}  // namespace engine
