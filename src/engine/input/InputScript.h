#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class Input;

// Scripted pointer and keyboard input. One event per line:
//   FRAME down X Y | FRAME move X Y | FRAME up X Y      # a comment
//   FRAME text "typed text"                              # \" and \\ inside the quotes
//   FRAME key NAME                                       # a key name of engine::Input
// FRAME counts the run's frames from 0 and never goes back; X and Y are pixels of the screen
// with the origin at the top-left, y down, as a screenshot shows them. They are turned into
// game points (y up) once, while reading.
class InputScript {
 public:
  using Action = InputEvent::Action;
  struct Event : InputEvent {
    int frame = 0;
    int line = 0;
  };

  // The whole script, or nothing with "SOURCE:LINE: what is wrong" in `error` for the first
  // bad line. `source` names the script in messages.
  static std::optional<InputScript> Parse(std::string_view text, std::string_view source,
                                          glm::vec2 screenSize, std::string& error);
  static std::optional<InputScript> Load(const std::filesystem::path& file, glm::vec2 screenSize,
                                         std::string& error);

  // Hands `input` every event due by `frame` that it has not had yet, in script order. Call
  // once per frame after Input::BeginFrame.
  void Feed(int frame, Input& input);
  // The same, handing each event to `take` instead.
  void Feed(int frame, const std::function<void(const InputEvent&)>& take);

  // `event` at `frame` as one script line (no line break) that Parse reads back to the same
  // event, so a recorded run replays exactly. Its point must lie on the screen.
  static std::string Line(int frame, const InputEvent& event, glm::vec2 screenSize);

  [[nodiscard]] const std::vector<Event>& Events() const { return _events; }
  // Whether every event has been fed.
  [[nodiscard]] bool Done() const { return _next == _events.size(); }

 private:
  std::vector<Event> _events;
  std::size_t _next = 0;
};

}  // namespace engine
