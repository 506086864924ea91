#pragma once

#include <string>
#include <type_traits>

namespace zor::console {

// The console's text conversion of argument words and shown values: whole numbers, floats
// and doubles as written in code ("12", "-3", "0.5"), bools as true/false in any case, texts
// as they are. A word that does not convert throws std::invalid_argument naming it.
class ConsoleTextConversion {
 public:
  template <class T>
  static T FromText(const std::string& word);
  template <class T>
  static std::string ToText(const T& value);
};

template <>
int ConsoleTextConversion::FromText<int>(const std::string& word);
template <>
float ConsoleTextConversion::FromText<float>(const std::string& word);
template <>
double ConsoleTextConversion::FromText<double>(const std::string& word);
template <>
bool ConsoleTextConversion::FromText<bool>(const std::string& word);
template <>
std::string ConsoleTextConversion::FromText<std::string>(const std::string& word);

template <>
std::string ConsoleTextConversion::ToText<int>(const int& value);
template <>
std::string ConsoleTextConversion::ToText<float>(const float& value);
template <>
std::string ConsoleTextConversion::ToText<double>(const double& value);
template <>
std::string ConsoleTextConversion::ToText<bool>(const bool& value);
template <>
std::string ConsoleTextConversion::ToText<std::string>(const std::string& value);

}  // namespace zor::console
