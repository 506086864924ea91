/*
 * Checks both directions of the short number texts: how a double is written with a suffix, and how
 * two such texts are ordered. Each table row is one case, and its input is printed on failure, so
 * a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "framework/helpers/KMBHelper.h"

namespace zor::core {
namespace {

struct CreateCase {
  double num;
  const char* roundedUp;
  const char* roundedDown;
};

TEST(KMBHelperTest, CreateRoundsUpOrDownToTheShownPrecision) {
  // 1234 is 1.234K, so it gives 1.24K, or 1.23K with the second argument set. Rounding up goes
  // away from zero: -5.5 gives -6, and -5 the other way. The suffix is not picked again after
  // rounding, so 999999 becomes 1000K and not 1M.
  const CreateCase cases[] = {
      {0, "0", "0"},
      {5, "5", "5"},
      {12.3, "13", "12"},
      {999.2, "1000", "999"},
      {-5.5, "-6", "-5"},
      {1000, "1K", "1K"},
      {1001, "1.01K", "1K"},
      {1234, "1.24K", "1.23K"},
      {-1234, "-1.24K", "-1.23K"},
      {1500, "1.5K", "1.5K"},
      {999999, "1000K", "999.99K"},
      {123456789, "123.46M", "123.45M"},
      {1e6, "1M", "1M"},
      {2.5e9, "2.5B", "2.5B"},
      {1e12, "1T", "1T"},
      {1e15, "1AA", "1AA"},
      {1e18, "1000AA", "1000AA"},
      {1.5e18, "1.5AB", "1.5AB"},
      {1e21, "1000AB", "1000AB"},
      {2e21, "2AC", "2AC"},
      {2e93, "2BA", "2BA"},
  };
  for (const CreateCase& c : cases) {
    EXPECT_EQ(KMBHelper::Create(c.num), c.roundedUp) << c.num;
    EXPECT_EQ(KMBHelper::Create(c.num, true), c.roundedDown) << c.num;
  }
}

// A language that writes 1,5 for one and a half.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(KMBHelperTest, CreateWritesADecimalPointUnderACommaLocale) {
  // The global locale belongs to the whole process, so it is put back before the check. The new
  // locale owns the facet and deletes it.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::string text = KMBHelper::Create(1500);
  std::locale::global(previous);
  EXPECT_EQ(text, "1.5K");
}

struct CompareCase {
  const char* first;
  const char* second;
  bool atLeast;
};

TEST(KMBHelperTest, CompareOrdersBySuffixThenNumber) {
  // Two-letter suffixes rank above single letters, and equal texts give true. "1000" has no suffix
  // and so ranks below "1K", though the amounts are equal.
  const CompareCase cases[] = {
      {"1.5M", "900K", true},  {"900K", "1.5M", false}, {"1.2K", "1.2K", true},
      {"2AB", "5AA", true},    {"5AA", "2AB", false},   {"999", "1K", false},
      {"1K", "999", true},     {"12", "9.5", true},     {"9.5", "12", false},
      {"1AC", "900AB", true},  {"1BA", "2AZ", true},    {"3AB", "3AB", true},
      {"2.5AB", "3AB", false}, {"1000", "1K", false},   {"5T", "5T", true},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(KMBHelper::Compare(c.first, c.second), c.atLeast) << c.first << " vs " << c.second;
  }
}

TEST(KMBHelperTest, ContainsCharAToZSeesOnlyCapitals) {
  EXPECT_TRUE(KMBHelper::ContainsCharAToZ("12K"));
  EXPECT_TRUE(KMBHelper::ContainsCharAToZ("Z"));
  EXPECT_FALSE(KMBHelper::ContainsCharAToZ("12k.5"));
  EXPECT_FALSE(KMBHelper::ContainsCharAToZ(""));
}

}  // namespace
}  // namespace zor::core
