#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace engine {

class Input;

// One pointer or keyboard event on its way into Input, from the window, a script or a bot.
struct InputEvent {
  enum class Action { Down, Move, Up, Text, Key };

  Action action = Action::Move;
  glm::vec2 point{0.0f};  // game point (Down, Move, Up)
  std::string text;       // the typed text (Text) or the key name (Key)

  void ApplyTo(Input& input) const;
};

}  // namespace engine
