#include "framework/helpers/KMBHelper.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace zor::core {

namespace {

// Known suffixes, larger first.
constexpr std::array<std::string_view, 5> kSuffixes = {"AA", "T", "B", "M", "K"};

struct Scale {
  std::string suffix;
  double divisor;
};

Scale ScaleOf(double v) {
  if (v < 1e6) {
    return {"K", 1e3};
  }
  if (v < 1e9) {
    return {"M", 1e6};
  }
  if (v < 1e12) {
    return {"B", 1e9};
  }
  if (v < 1e15) {
    return {"T", 1e12};
  }
  if (v < 1e18) {
    return {"AA", 1e15};
  }
  // Two letters per further factor of 1000. An exact power 10^(c + 6) stays with c, so it
  // shows as 1000 of the smaller suffix. The bound on c keeps a non-number from looping.
  int c = 12;
  while (!(v <= std::pow(10.0, c + 6)) && c < 303) {
    c += 3;
  }
  const int k = (c - 12) / 3;
  return {std::string{static_cast<char>('A' + k / 26), static_cast<char>('A' + k % 26)},
          std::pow(10.0, c + 3)};
}

// hundredths as "0.##": at most two decimals, no trailing zeros.
std::string TwoDecimals(std::int64_t hundredths) {
  std::string text = std::to_string(hundredths / 100);
  const int cents = static_cast<int>(hundredths % 100);
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) {
      text += static_cast<char>('0' + cents % 10);
    }
  }
  return text;
}

float ParseFloat(std::string_view text) {
  float value = 0.0f;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string WithoutAll(std::string_view text, std::string_view part) {
  std::string result;
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, part.size()) == part) {
      i += part.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

// Index into kSuffixes, or -1.
int KnownSuffix(std::string_view text) {
  for (size_t i = 0; i < kSuffixes.size(); ++i) {
    if (text.find(kSuffixes[i]) != std::string_view::npos &&
        !KMBHelper::ContainsCharAToZ(WithoutAll(text, kSuffixes[i]))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// A text too short for a two-letter code reads as having blanks there.
char CharFromEnd(std::string_view text, size_t fromEnd) {
  return text.size() >= fromEnd ? text[text.size() - fromEnd] : '\0';
}

std::string_view WithoutCode(std::string_view text) {
  return text.substr(0, text.size() >= 2 ? text.size() - 2 : 0);
}

}  // namespace

std::string KMBHelper::Create(double num, bool floor) {
  const std::string sign = num < 0 ? "-" : "";
  const double v = std::fabs(num);
  const auto round = [floor](float x) { return floor ? std::floor(x) : std::ceil(x); };
  if (v < 1000) {
    return sign + std::to_string(static_cast<std::int64_t>(round(static_cast<float>(v))));
  }
  const Scale scale = ScaleOf(v);
  // Single precision on purpose: the shown rounding depends on it (1001 gives 1.01K).
  const float hundredths = round(static_cast<float>(v / scale.divisor) * 100.0f);
  return sign + TwoDecimals(static_cast<std::int64_t>(hundredths)) + scale.suffix;
}

bool KMBHelper::Compare(std::string_view firstOne, std::string_view secondOne) {
  const int first = KnownSuffix(firstOne);
  const int second = KnownSuffix(secondOne);
  if (first >= 0 && second >= 0) {
    if (first != second) {
      return first < second;
    }
    const std::string_view suffix = kSuffixes[static_cast<size_t>(first)];
    return ParseFloat(WithoutAll(firstOne, suffix)) >= ParseFloat(WithoutAll(secondOne, suffix));
  }
  const bool firstHasLetter = ContainsCharAToZ(firstOne);
  const bool secondHasLetter = ContainsCharAToZ(secondOne);
  if (first >= 0) {
    return !secondHasLetter;
  }
  if (second >= 0) {
    // Only a two-letter code beyond "AA" outranks a known suffix.
    return firstHasLetter;
  }
  if (!firstHasLetter && !secondHasLetter) {
    return ParseFloat(firstOne) >= ParseFloat(secondOne);
  }
  if (firstHasLetter != secondHasLetter) {
    return firstHasLetter;
  }
  // Two two-letter codes: the letters decide, then the numbers before them.
  for (const size_t fromEnd : {size_t{2}, size_t{1}}) {
    const char firstLetter = CharFromEnd(firstOne, fromEnd);
    const char secondLetter = CharFromEnd(secondOne, fromEnd);
    if (firstLetter != secondLetter) {
      return firstLetter > secondLetter;
    }
  }
  return ParseFloat(WithoutCode(firstOne)) >= ParseFloat(WithoutCode(secondOne));
}

bool KMBHelper::ContainsCharAToZ(std::string_view s) {
  for (const char c : s) {
    if (c >= 'A' && c <= 'Z') {
      return true;
    }
  }
  return false;
}

}  // namespace zor::core
