/*
 * Checks how seconds become text, either as a clock or as one number with its largest unit. In
 * both forms fractions are dropped and negative times count as zero.
 */
#include <gtest/gtest.h>

#include "framework/helpers/TimeHelper.h"

namespace zor::core {
namespace {

struct ClockCase {
  double time;
  bool cutZeroes;
  const char* text;
};

TEST(TimeHelperTest, TimeToHHMMSSWritesClockTexts) {
  // Cutting zeroes drops an empty hours part but keeps the minutes: 65 gives 01:05 instead of
  // 00:01:05.
  const ClockCase cases[] = {
      {65, true, "01:05"},
      {3725, true, "01:02:05"},
      {86400 + 3 * 3600 + 9, true, "1d:03:00:09"},
      {-5, true, "00:00"},
      {-5, false, "00:00:00"},
      {0.7, true, "00:00"},
      {65, false, "00:01:05"},
      {59.99, true, "00:59"},
      {2 * 86400 + 61, false, "2d:00:01:01"},
  };
  for (const ClockCase& c : cases) {
    EXPECT_EQ(TimeHelper::TimeToHHMMSS(c.time, c.cutZeroes), c.text) << c.time;
  }
  EXPECT_EQ(TimeHelper::TimeToHHMMSS(19.5f), "00:19") << "the float form";
}

TEST(TimeHelperTest, ConvertTimeToNumberPlusWordTakesTheLargestUnit) {
  // The remainder is cut, not rounded, so 3599 is 59 minutes, and the unit stays plural even after
  // 1.
  const std::pair<float, const char*> cases[] = {
      {25 * 3600, "1 days"}, {7200, "2 hours"},  {3599, "59 minutes"}, {59, "59 seconds"},
      {0.5f, "0 seconds"},   {-30, "0 seconds"}, {3600, "1 hours"},    {61, "1 minutes"},
  };
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(TimeHelper::ConvertTimeToNumberPlusWord(time), text) << time;
  }
}

}  // namespace
}  // namespace zor::core
