#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class Input;

// Where the game's input comes from in each fixed step: the player's polled events, a script or
// a bot. The frame loop starts every step through it, so every run feeds its steps one way.
class IStepInput {
 public:
  virtual ~IStepInput() = default;

  // Starts the input of step `frame` (Input::BeginFrame) and feeds it. `polled` is what the
  // platform polled for the drawn frame (game points of a screen of `screen`), handed to the
  // frame's first step only.
  virtual void FeedStep(int frame, const std::vector<InputEvent>& polled, glm::vec2 screen,
                        Input& input) = 0;
  // Polled events that no step will see (no step was due, or the game is paused).
  virtual void Withhold(const std::vector<InputEvent>& polled) = 0;
  // A script or a bot plays: the player's keys and the window's focus do not pause it.
  [[nodiscard]] virtual bool Scripted() const = 0;
};

}  // namespace engine
