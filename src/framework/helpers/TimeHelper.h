#pragma once

#include <cstdint>
#include <string>

namespace zor::core {

// Clock texts (01:05, 1d:03:00:09) and number-and-word texts (3 hours) of a number of seconds.
class TimeHelper {
 public:
  static constexpr std::int64_t SECONDS_IN_A_DAY = 86400;
  static constexpr std::int64_t SECONDS_IN_AN_HOUR = 3600;
  static constexpr std::int64_t SECONDS_IN_A_MINUTE = 60;

  // With cutZeroes, a time under an hour shows only minutes and seconds. A negative time shows
  // as zero.
  static std::string TimeToHHMMSS(double time, bool cutZeroes = true);
  static std::string TimeToHHMMSS(float time, bool cutZeroes = true);
  // The largest non-zero whole unit with its word, always plural ("1 days"), else "0 seconds".
  static std::string ConvertTimeToNumberPlusWord(float time);
};

}  // namespace zor::core
