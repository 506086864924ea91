/*
 * Links the live captures into a chain through _previous, so they must be destroyed newest first.
 */
#include "engine/core/LogCapture.h"

#include <utility>

namespace engine {

LogCapture::LogCapture() : _previous(_current) { _current = this; }

LogCapture::~LogCapture() { _current = _previous; }

void LogCapture::Record(LogLevel level, std::string text) {
  _lines.push_back({level, std::move(text)});
}

}  // namespace engine
