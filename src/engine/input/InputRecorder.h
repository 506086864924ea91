#pragma once

#include <filesystem>
#include <fstream>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace engine {

// Writes the input a run hands to the game as an input script (see InputScript), a line as it
// happens, so even a run that ends badly leaves its record. A press while the pointer is down
// and a release while it is up are left out: Input ignores them, and the script reader refuses
// them.
class InputRecorder {
 public:
  // Nothing, with "FILE: cannot write (why)" in `error`, when the file cannot be written.
  static std::unique_ptr<InputRecorder> Open(const std::filesystem::path& file, std::string& error);

  // `event` at `frame`; its point is a game point of a screen of `screenSize`, and on it.
  void Record(int frame, const InputEvent& event, glm::vec2 screenSize);
  // A "# text" line.
  void Comment(std::string_view text);

 private:
  explicit InputRecorder(std::ofstream out) : _out(std::move(out)) {}

  std::ofstream _out;
  bool _pointerDown = false;
};

}  // namespace engine
