/*
 * Sends a message either to the newest live capture or to stderr, with the three level shortcuts
 * all going through Write so that the choice is made in one place.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

#include "engine/core/LogCapture.h"

namespace engine {

namespace {

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  if (LogCapture* capture = LogCapture::Current()) {
    capture->Record(level, std::string(text));
    return;
  }
  // A string_view need not end in a zero byte, so the precision bounds how much is printed.
  std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

}  // namespace engine
