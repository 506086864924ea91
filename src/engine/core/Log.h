#pragma once

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Process-wide log: one line per message on stderr, or into the innermost LogCapture.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);
};

}  // namespace engine
