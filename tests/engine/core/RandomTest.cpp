/*
 * Checks the seeded generator: equal seeds repeat a sequence, integers leave out the upper bound,
 * and floats may include it. The seeds are fixed, so the checks that rest on chance give the same
 * result on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(RandomTest, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
  Random a(42), b(42), c(43);
  std::vector<int> fromA, fromB, fromC;
  // Drawing from the three in turn also shows that they share no state.
  for (int i = 0; i < 20; ++i) {
    fromA.push_back(a.NextInt(0, 1000));
    fromB.push_back(b.NextInt(0, 1000));
    fromC.push_back(c.NextInt(0, 1000));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
}

TEST(RandomTest, IntCoversTheHalfOpenRangeOnly) {
  struct Case {
    int min, max;
  };
  // The upper bound is left out, so {-2, 2} gives -2, -1, 0 and 1, and {5, 6} gives only 5.
  for (const Case& range : {Case{0, 3}, Case{-2, 2}, Case{5, 6}}) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      seen.insert(random.NextInt(range.min, range.max));
    }
    EXPECT_EQ(*seen.begin(), range.min);
    EXPECT_EQ(*seen.rbegin(), range.max - 1);
    EXPECT_EQ(seen.size(), static_cast<size_t>(range.max - range.min));
  }
}

TEST(RandomTest, EmptyIntRangeGivesItsMinimum) {
  Random random(1);
  EXPECT_EQ(random.NextInt(4, 4), 4);
  // A maximum below the minimum counts as an empty range too.
  EXPECT_EQ(random.NextInt(4, 2), 4);
}

TEST(RandomTest, IntHandlesTheWholeIntRange) {
  Random random(3);
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    // The width of this range, 4294967295, does not fit in an int, so computing it as int would
    // overflow.
    const int value = random.NextInt(INT_MIN, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatStaysInsideTheClosedRangeAndSpreadsOverIt) {
  Random random(11);
  float low = 10.0f, high = -10.0f;
  for (int i = 0; i < 10000; ++i) {
    const float value = random.NextFloat(-1.5f, 2.5f);
    ASSERT_GE(value, -1.5f);
    ASSERT_LE(value, 2.5f);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // The range is 4 wide, so of 10000 even draws about 25 fall within 0.01 of each end.
  EXPECT_LT(low, -1.49f);
  EXPECT_GT(high, 2.49f);
  EXPECT_EQ(random.NextFloat(0.75f, 0.75f), 0.75f);
}

}  // namespace
}  // namespace engine
