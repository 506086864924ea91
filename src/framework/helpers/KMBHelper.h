#pragma once

#include <string>
#include <string_view>

namespace zor::core {

// Short texts for large amounts: 1.24K, 3M, 2.5AB.
class KMBHelper {
 public:
  // Rounds up to the shown precision (down with floor): a whole number below 1000, else at
  // most two decimals and a suffix. Always a decimal point, whatever the locale.
  static std::string Create(double num, bool floor = false);
  // Whether the amount written in firstOne (as Create writes it) is at least secondOne's.
  static bool Compare(std::string_view firstOne, std::string_view secondOne);
  static bool ContainsCharAToZ(std::string_view s);
};

}  // namespace zor::core
