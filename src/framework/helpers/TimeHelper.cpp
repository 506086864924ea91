/*
 * Turns a number of seconds into clock or number-and-word text by dividing by each unit, cutting
 * the quotient to a whole number and keeping the remainder within the next larger unit. Both kinds
 * of text share one truncation helper, so NaN and out-of-range times still give defined results.
 * Fractions are dropped, never rounded up: 59.9 shows as 59.
 */
#include "framework/helpers/TimeHelper.h"

#include <cmath>
#include <limits>

namespace zor::core {

namespace {

// Truncates toward zero to 32 bits; times are expected below 2^31 seconds, larger ones clamp.
template <class F>
std::int32_t Truncate(F value) {
  // Negated so that NaN, which fails every ordered comparison, lands here too; casting it to an
  // integer would be undefined.
  if (!(value > static_cast<F>(std::numeric_limits<std::int32_t>::min()))) {
    return std::isnan(value) ? 0 : std::numeric_limits<std::int32_t>::min();
  }
  // As a float the maximum rounds up to 2^31, so only a strict less-than keeps the cast in range.
  if (!(value < static_cast<F>(std::numeric_limits<std::int32_t>::max()))) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(value);
}

std::string TwoDigits(std::int32_t value) {
  return (value <= 9 ? "0" : "") + std::to_string(value);
}

}  // namespace

// For example, 90061 gives 1d:01:01:01. From one day on, cutZeroes changes nothing.
std::string TimeHelper::TimeToHHMMSS(double time, bool cutZeroes) {
  const std::int32_t seconds = Truncate(time) % SECONDS_IN_A_MINUTE;
  const std::int32_t days = Truncate(time / SECONDS_IN_A_DAY);
  const std::int32_t hours = Truncate(time / SECONDS_IN_AN_HOUR) % 24;
  const std::int32_t minutes = Truncate(time / SECONDS_IN_A_MINUTE) % 60;
  if (seconds < 0 || minutes < 0 || hours < 0) {
    return cutZeroes ? "00:00" : "00:00:00";
  }
  const std::string clock = TwoDigits(minutes) + ":" + TwoDigits(seconds);
  if (days <= 0) {
    return cutZeroes && hours <= 0 ? clock : TwoDigits(hours) + ":" + clock;
  }
  return std::to_string(days) + "d:" + TwoDigits(hours) + ":" + clock;
}

std::string TimeHelper::TimeToHHMMSS(float time, bool cutZeroes) {
  return TimeToHHMMSS(static_cast<double>(time), cutZeroes);
}

std::string TimeHelper::ConvertTimeToNumberPlusWord(float time) {
  const std::int32_t days = Truncate(time / static_cast<float>(SECONDS_IN_A_DAY));
  if (days > 0) {
    return std::to_string(days) + " days";
  }
  const std::int32_t hours = Truncate(time / static_cast<float>(SECONDS_IN_AN_HOUR)) % 24;
  if (hours > 0) {
    return std::to_string(hours) + " hours";
  }
  const std::int32_t minutes = Truncate(time / static_cast<float>(SECONDS_IN_A_MINUTE)) % 60;
  if (minutes > 0) {
    return std::to_string(minutes) + " minutes";
  }
  const std::int32_t seconds = Truncate(time) % SECONDS_IN_A_MINUTE;
  if (seconds > 0) {
    return std::to_string(seconds) + " seconds";
  }
  return "0 seconds";
}

}  // namespace zor::core
