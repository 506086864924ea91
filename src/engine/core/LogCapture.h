#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// While alive, log lines are recorded here instead of printed. Captures nest: the newest one
// receives the lines and the previous one is restored when it goes away. Main thread only.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return _lines; }
  void Clear() { _lines.clear(); }

  // The capture that receives lines now, or none.
  static LogCapture* Current() { return _current; }
  void Record(LogLevel level, std::string text);

 private:
  std::vector<Line> _lines;
  LogCapture* _previous;
  // Static because Log is: every line of the process goes to the newest capture.
  static inline LogCapture* _current = nullptr;
};

}  // namespace engine
