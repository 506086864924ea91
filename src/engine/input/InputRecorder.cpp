/*
 * Writes events to a file in the form InputScript reads, formatting each with InputScript::Line
 * and flushing after every line.
 */
#include "engine/input/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/input/InputScript.h"

namespace engine {

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::filesystem::path& file,
                                                   std::string& error) {
  // Cleared first, so a stale value from an earlier call is not reported as the reason.
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = file.string() + ": cannot write (" +
            (errno != 0 ? std::strerror(errno) : "unknown reason") + ")";
    return nullptr;
  }
  return std::unique_ptr<InputRecorder>(new InputRecorder(std::move(out)));
}

void InputRecorder::Record(int frame, const InputEvent& event, glm::vec2 screenSize) {
  using Action = InputEvent::Action;
  if (event.action == Action::Down || event.action == Action::Up) {
    const bool down = event.action == Action::Down;
    // Drops repeats: when the pointer is already down, another Down matches _pointerDown and is
    // not written.
    if (down == _pointerDown) return;
    _pointerDown = down;
  }
  _out << InputScript::Line(frame, event, screenSize) << '\n' << std::flush;
}

void InputRecorder::Comment(std::string_view text) { _out << "# " << text << '\n' << std::flush; }

}  // namespace engine
