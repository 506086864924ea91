/*
 * Converts between typed words and values through one specialization per supported type. The
 * numeric readers share ParseNumber, which accepts a word only if it is used up completely, and
 * float and double are written by Shortest. Readers report a bad word by throwing, which ends the
 * command before its method or setter runs.
 */
#include "framework/console/ConsoleTextConversion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace zor::console {

namespace {

template <class T>
T ParseNumber(const std::string& word, const char* what) {
  T value{};
  const char* end = word.data() + word.size();
  const char* begin = word.data();
  if (!word.empty() && word.front() == '+') ++begin;  // from_chars takes no plus sign
  const auto [stop, fault] = std::from_chars(begin, end, value);
  // Stopping early counts as failure, so "12x" and, for an int, "3.5" are rejected; a value out of
  // the type's range sets the fault.
  if (word.empty() || fault != std::errc() || stop != end) {
    throw std::invalid_argument("\"" + word + "\" is not " + what);
  }
  return value;
}

template <class T>
std::string Shortest(T value) {
  std::array<char, 64> buffer{};
  const auto [end, fault] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return fault == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

}  // namespace

template <>
int ConsoleTextConversion::FromText<int>(const std::string& word) {
  return ParseNumber<int>(word, "a whole number");
}

template <>
float ConsoleTextConversion::FromText<float>(const std::string& word) {
  return ParseNumber<float>(word, "a number");
}

template <>
double ConsoleTextConversion::FromText<double>(const std::string& word) {
  return ParseNumber<double>(word, "a number");
}

template <>
bool ConsoleTextConversion::FromText<bool>(const std::string& word) {
  std::string lower = word;
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  throw std::invalid_argument("\"" + word + "\" is not true or false");
}

// Words are split at spaces beforehand, so a text argument typed in the console cannot contain
// one.
template <>
std::string ConsoleTextConversion::FromText<std::string>(const std::string& word) {
  return word;
}

template <>
std::string ConsoleTextConversion::ToText<int>(const int& value) {
  return std::to_string(value);
}

template <>
std::string ConsoleTextConversion::ToText<float>(const float& value) {
  return Shortest(value);
}

template <>
std::string ConsoleTextConversion::ToText<double>(const double& value) {
  return Shortest(value);
}

template <>
std::string ConsoleTextConversion::ToText<bool>(const bool& value) {
  return value ? "true" : "false";
}

template <>
std::string ConsoleTextConversion::ToText<std::string>(const std::string& value) {
  return value;
}

}  // namespace zor::console
