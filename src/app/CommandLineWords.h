#pragma once

#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/TextFile.h"

namespace zor::app {

// A mistyped argument can be anything, even a whole file pasted in: messages show its start.
inline std::string Quoted(std::string_view text) { return "\"" + engine::Shortened(text) + "\""; }

template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, value);
  return fault == std::errc() && stop == end && !text.empty();
}

// Takes the value that follows the option at args[i].
inline bool TakeValue(std::span<const std::string_view> args, size_t& i, std::string_view& value,
                      std::string& error) {
  if (i + 1 >= args.size()) {
    error = std::string(args[i]) + " needs a value";
    return false;
  }
  value = args[++i];
  return true;
}

}  // namespace zor::app
